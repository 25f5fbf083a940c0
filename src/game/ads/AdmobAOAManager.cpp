/*
 * Keeps one app-open ad ready to show. LoadAd drops the held ad and asks for another; OnAdLoaded
 * stores it, sets its expiry and listens to its events; ShowAd checks it and raises the
 * full-screen flag in AdsManager. A close lowers that flag and loads the next ad, while a failed
 * opening just lowers the flag.
 */
#include "game/ads/AdmobAOAManager.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/ads/AdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"

void AdmobAOAManager::Awake() {
    I = this;
}

std::string AdmobAOAManager::GetID() const {
    return RemoteConfigControl::GetValue<std::string>(EnumRemoteVarible::open_ad_id);
}

void AdmobAOAManager::DestroyAd() {
    if (!_appOpenAd) return;
    engine::Log::Info("Destroying app open ad.");
    _appOpenAd.reset();
}

void AdmobAOAManager::LoadAd() {
    DestroyAd();
    engine::Log::Info("Loading app open ad.");
    platform::Get().adNetwork->LoadFullScreen(
        platform::AdFormat::AppOpen, GetID(),
        Bind<std::shared_ptr<platform::FullScreenAd>, const std::string&>(&AdmobAOAManager::OnAdLoaded));
}

void AdmobAOAManager::OnAdLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                 const std::string& error) {
    // LoadAd has already dropped the previous ad, so after a failure there is nothing to show.
    if (!error.empty()) return engine::Log::Error("App open ad failed to load an ad with error : {}", error);
    if (!ad) {
        return engine::Log::Error(
            "Unexpected error: App open ad load event fired with  null ad and null error.");
    }
    engine::Log::Info("App open ad loaded with response : {}", ad->ResponseInfo());
    _appOpenAd = ad;
    // The age counts from arrival, not from the request: with 14400 seconds, an ad that arrived at
    // 10:00 is refused from 14:00 on.
    _expireTime = engine::WallClock::Now().AddSeconds(TIMEOUT);

    Listen(ad->Paid, [](long value, const std::string& currency) {
        engine::Log::Info("App open ad paid {} {}.", value, currency);
    });
    Listen(ad->ImpressionRecorded, [] { engine::Log::Info("App open ad recorded an impression."); });
    Listen(ad->Clicked, [] { engine::Log::Info("App open ad was clicked."); });
    Listen(ad->Opened, [] { engine::Log::Info("App open ad full screen content opened."); });
    Listen(ad->Closed, &AdmobAOAManager::OnAdClosed);
    Listen(ad->FailedToOpen, &AdmobAOAManager::OnAdFailedToOpen);
}

void AdmobAOAManager::ShowAd() {
    if (_appOpenAd && _appOpenAd->CanShow() && engine::WallClock::Now() < _expireTime) {
        engine::Log::Info("Showing app open ad.");
        // Raised before the ad opens, so that a pause caused by the ad finds the flag set in
        // AdsManager::OnApplicationPause.
        if (AdsManager::Instance) AdsManager::Instance->SetFullScreenAdShowing(true);
        _appOpenAd->Show();
        return;
    }
    engine::Log::Info("App open ad is not ready yet.");
}

void AdmobAOAManager::OnAdClosed() {
    engine::Log::Info("App open ad full screen content closed.");
    // LoadAd lets go of the member, and this copy keeps the ad alive until the method returns.
    const auto closing = _appOpenAd;  // its event is still being raised
    if (AdsManager::Instance) AdsManager::Instance->SetFullScreenAdShowing(false);
    LoadAd();
    // AdsManager::ShowAOA measures its capping time from here, and also reads the clock in UTC.
    if (AdsManager::Instance) AdsManager::Instance->TimeCloseAOA = engine::WallClock::UtcNow();
}

void AdmobAOAManager::OnAdFailedToOpen(const std::string& error) {
    engine::Log::Error("App open ad failed to open full screen content with error : {}", error);
    if (AdsManager::Instance) AdsManager::Instance->SetFullScreenAdShowing(false);
}

void AdmobAOAManager::LogResponseInfo() const {
    if (_appOpenAd) engine::Log::Info("{}", _appOpenAd->ResponseInfo());
}
