#pragma once

#include <string>

#include "engine/core/Component.h"

/// The names of the level and currency events.
namespace AnalyticsEvent {
inline constexpr char LEVEL_START[] = "level_start";
inline constexpr char LEVEL_COMPLETE[] = "level_complete";
inline constexpr char LEVEL_FAIL[] = "level_fail";
inline constexpr char EARN_VIRTUAL_CURRENCY[] = "earn_virtual_currency";
inline constexpr char SPEND_VIRTUAL_CURRENCY[] = "spend_virtual_currency";
}  // namespace AnalyticsEvent

/// Sets the user properties once the analytics service is ready, and sends the ad funnel, level and
/// currency events. Those need no instance and don't wait for readiness; a failure is only logged.
class AnalyticsManager : public engine::Component {
public:
    static inline engine::Ref<AnalyticsManager> Instance;

    static void SetUserproperties(const std::string& nameP, const std::string& valP);
    static void LogAdsEvent(const std::string& eventName, const std::string& placement,
                            const std::string& error = {});

    static void LogLevelStartEvent(const std::string& level);
    static void LogLevelStartNoParamEvent();
    static void LogLevelCompleteEvent(const std::string& level);
    static void LogLevelCompleteNoParamEvent();
    static void LogLevelFailEvent(const std::string& level, const std::string& failCount);
    static void LogLevelFailNoParamEvent();
    static void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                            const std::string& source);
    static void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, const std::string& value,
                                             const std::string& item_name);
    static void LogEventCheckPoint(const std::string& checkPoint);
    static void LogEvent(const std::string& eventName);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FirebaseManager_OnInitDone();
};
