#pragma once

#include <string>

#include "engine/core/Component.h"

/// Starts install attribution when the ad facade says so, and logs what the service finds out.
class AppsFlyerManager : public engine::Component {
public:
    static inline engine::Ref<AppsFlyerManager> Instance;

    std::string devKey;  ///< From the settings.
    std::string appID;   ///< Kept for the record; the package identifier is what counts.

    void Init();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void Awake() override;
};
