#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game {

/// The consent step at start-up: shows the form where one is required, then starts the ads. It ends
/// whatever the answer or the error, because the splash waits for it without a limit.
class GDPRScript : public engine::Component {
public:
    /// The one on the "Services" object, for the splash to call.
    static inline engine::Ref<GDPRScript> Instance;

    bool _isTest = false;  ///< Ask as a test device in Europe.
    bool ShowGDPRPopupDone = false;

    void CallGDPR();
    void InitADS();

private:
    void Awake() override;
    void OnConsentInfoUpdated(const std::string& consentError);
    void OnFormDismissed(const std::string& formError);
    /// One frame later, once for each `CallGDPR`.
    void ScheduleInitAds();

    bool _stepEnded = true;
};

}  // namespace Game
