#pragma once

#include <string>

#include "engine/core/Component.h"
#include "platform/Analytics.h"

/// Waits until the analytics and remote-configuration service is usable, says so with `OnInitDone`,
/// and from then on sends plain events. An earlier event is dropped, not queued.
class FirebaseManager : public engine::Component {
public:
    static inline engine::Ref<FirebaseManager> Instance;
    /// Raised by every check that finds the service available, so possibly more than once.
    static inline engine::Event<> OnInitDone;

    /// Both do nothing without a ready instance.
    static void SendNormalEvent(const std::string& eventKey, const platform::Parameters& parameters = {});
    /// `impressionData` is the text of the second ad network's paid event, or null.
    static void SendImpressionSuccessEvent(const std::string* impressionData);

private:
    static bool IsReady() { return Instance && Instance->_isInitialized; }

    void Awake() override;
    void Start() override;
    engine::Routine WaitForService();
    void OnDependenciesChecked(platform::Analytics::Dependencies status);

    int _timeInit = 0;  ///< Checks started so far.
    bool _isInitialized = false;
};
