#include "game/ads/AdsManager.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

// The screens' way to the ads: the master switch, the newcomer's rule and the app-open ad on return.

void GameManager::AllowInterstitials() {
    platform::Store().Save("FirstTrigger", true);
}

void GameManager::ShowInterAds(const std::string& placement, engine::Callback<> successCallback) {
    const bool allowed = isAdsEnable && platform::Store().Load("FirstTrigger", false) && AdsManager::Instance;
    if (!allowed) return successCallback();
    AdsManager::Instance->ShowInterstitial(std::move(successCallback), placement, false);
}

void GameManager::ShowRewardAds(engine::Callback<> successCallBack,
                                const engine::Callback<>& /*failCallback*/, const std::string& placement) {
    if (!isAdsEnable) return successCallBack();
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(std::move(successCallBack), placement);
}

void GameManager::ShowBanner() {
    if (!isAdsEnable || !AdsManager::Instance) return;
    AdsManager::Instance->HideMRec();
    AdsManager::Instance->ShowBanner();
}

void GameManager::HideBanner() {
    if (isAdsEnable && AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void GameManager::ShowMrec(MrecPosition /*mrecPosition*/, float /*xPos*/, float /*yPos*/, bool enableBanner) {
    if (!isAdsEnable || !AdsManager::Instance) return;
    AdsManager& ads = *AdsManager::Instance;
    if (ads.IsCollapseBannerShowing()) return;
    ads.ShowMRec(platform::AdPosition::BottomCenter);
    if (enableBanner) {
        ads.ShowBanner();
    } else {
        ads.HideBanner();
    }
}

void GameManager::HideMrec() {
    if (isAdsEnable && AdsManager::Instance) AdsManager::Instance->HideMRec();
}

void GameManager::ShowOAA(bool isFirstShow) {
    if (!isAdsEnable) return;
    if (_AOAAvailable) {
        StartRoutine(DelayAOA(isFirstShow));
    } else {
        _AOAAvailable = true;  // this return was the one to skip
    }
}

engine::Routine GameManager::DelayAOA(bool /*isFirstShow*/) {
    co_await engine::Seconds(0.25);
    if (AdsManager::Instance) AdsManager::Instance->ShowAOA(false);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Closing one of our own full-screen ads brings the app back too, and is no occasion for another.
    if (AdsManager::Instance && AdsManager::Instance->WasPausedByAd()) return;
    ShowOAA(false);
}
