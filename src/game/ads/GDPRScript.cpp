/*
 * Takes the player through the consent step and then starts the ads. A failed update, a form error
 * and a normal dismissal all meet in ScheduleInitAds, which lets one of them through to InitADS.
 */
#include "game/ads/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "platform/Platform.h"
#include "platform/ads/ConsentService.h"

namespace Game {

void GDPRScript::Awake() {
    Instance = this;
}

void GDPRScript::CallGDPR() {
    // Opens the gate for this run. The flag starts out true, so ScheduleInitAds does nothing
    // before the first call.
    _stepEnded = false;
    const platform::ConsentDebugSettings debug{.testDevices = platform::Get().settings.consentTestDevices};
    platform::ConsentRequest request{.underAgeOfConsent = false};
    if (_isTest) request = {.underAgeOfConsent = false, .debug = debug};
    platform::Get().consent->Update(request, Bind<const std::string&>(&GDPRScript::OnConsentInfoUpdated));
}

void GDPRScript::OnConsentInfoUpdated(const std::string& consentError) {
    if (!consentError.empty()) {
        engine::Log::Error("Consent information could not be updated: {}", consentError);
        return ScheduleInitAds();
    }
    platform::Get().consent->ShowFormIfRequired(Bind<const std::string&>(&GDPRScript::OnFormDismissed));
}

void GDPRScript::OnFormDismissed(const std::string& formError) {
    ScheduleInitAds();
    if (!formError.empty()) engine::Log::Error("The consent form failed: {}", formError);
}

void GDPRScript::ScheduleInitAds() {
    if (std::exchange(_stepEnded, true)) return;  // a service that answers twice starts the ads once
    // The delay is the length of the current frame, about 0.017 seconds at 60 frames a second.
    Invoke(&GDPRScript::InitADS, engine::Time::DeltaTime());
}

void GDPRScript::InitADS() {
    // Raised even when there is no AdsManager, so that whoever waits for the step is released.
    ShowGDPRPopupDone = true;
    if (AdsManager::Instance) AdsManager::Instance->TryToReInit();
}

}  // namespace Game
