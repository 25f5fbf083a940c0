/*
 * Loads and holds the network's two banners and its full-screen ads. Init leads to OnInitialized,
 * which requests both banners, and each request creates a view and listens for its result. The
 * collapsible banner is replaced again and again under the guard of a request flag, while the
 * normal one stays until it is destroyed. A full-screen ad is loaded, stored on arrival and shown
 * if it is ready; the callbacks stored for it are emptied as they are called.
 */
#include "game/ads/AdmobManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"

namespace {

platform::AdNetwork& Network() {
    return *platform::Get().adNetwork;
}

// Has to name each event that the banner requests listen to. One left out could still call this
// manager on behalf of a view it has given up.
template <class View>
void Unsubscribe(View& view, const engine::Object* owner) {
    view.Loaded.Unsubscribe(owner);
    view.LoadFailed.Unsubscribe(owner);
    view.Clicked.Unsubscribe(owner);
}

}  // namespace

void AdmobManager::Awake() {
    Instance = this;
}

void AdmobManager::Init() {
    // The network's own test device, so that a developer's runs never count as real impressions.
    Network().Initialize({"SIMULATOR"}, Bind<>(&AdmobManager::OnInitialized));
}

void AdmobManager::OnInitialized() {
    engine::Log::Info("Initialization complete.");
    Invoke(
        [this] {
            RequestCollapseBanner();
            RequestNormalBanner();
        },
        0);
}

// A click can take the player out of the game. AdsManager then closes the app-open gate for a
// short time, so that coming back does not bring up another ad at once.
void AdmobManager::OnBannerClicked() {
    if (AdsManager::Instance) AdsManager::Instance->DisableAOAWhenBackGame();
}

// The collapsible banner.

void AdmobManager::RequestCollapseBanner() {
    // Drops a call while a request is in flight. The flag is cleared by the loaded and the failed
    // event alone, so a request must end in one of them before the next can start.
    if (_isRequestingCollapseBanner) return;
    _isRequestingCollapseBanner = true;
    // The old view is unsubscribed and released before its successor exists, so a late event from
    // it cannot be taken for the new one's.
    DestroyBannerView();
    IsCollapseBannerAvailable = false;

    _collapseBanner = Network().CreateBanner(
        platform::AdFormat::Collapsible,
        RemoteConfigControl::GetValue<std::string>(EnumRemoteVarible::collapsible_banner_id));
    _collapseBanner->Load();
    Listen(_collapseBanner->Loaded, &AdmobManager::OnCollapseBannerLoaded);
    Listen(_collapseBanner->LoadFailed, &AdmobManager::OnCollapseBannerLoadedFail);
    Listen(_collapseBanner->Clicked, &AdmobManager::OnBannerClicked);
    // Counts the requests really made; calls turned away above do not add to it.
    ++_requestCount;
    engine::Log::Info("Collapsible Request: {}", _requestCount);
    _collapseBanner->Hide();  // until `AdsManager` shows it
}

void AdmobManager::DestroyBannerView() {
    if (!_collapseBanner) return;
    IsCollapseBannerAvailable = false;
    Unsubscribe(*_collapseBanner, this);
    _collapseBanner->Hide();
    _collapseBanner.reset();
    engine::Log::Info("Destroying banner view.: True");
}

void AdmobManager::OnCollapseBannerLoaded() {
    // Both flags are settled before the callback runs, so a handler that reads
    // IsCollapseBannerAvailable or asks for a new banner meets the finished state.
    _isRequestingCollapseBanner = false;
    IsCollapseBannerAvailable = true;
    onCollapseBannerLoaded();
    if (_collapseBanner) _collapseBanner->Hide();
    engine::Log::Info("Collap Banner Load Susscess!");
}

void AdmobManager::OnCollapseBannerLoadedFail(const std::string& error) {
    _isRequestingCollapseBanner = false;
    IsCollapseBannerAvailable = false;
    if (_collapseBanner) _collapseBanner->Hide();
    DestroyBannerView();
    engine::Log::Info("Admob Collapse Banner Error:{}", error);
    // Comes last, when the view is gone and the request flag is down, so the handler can ask for a
    // new banner straight away. No retry is started here.
    onCollapseBannerLoadedFail();
}

void AdmobManager::HideCollapsibleBanner() {
    isCollapseShowing = false;
    RequestCollapseBanner();
}

void AdmobManager::ShowCollapsibleBanner() {
    // Set even when there is no view, so the flag tells what was asked for and not what is on the
    // screen.
    isCollapseShowing = true;
    if (_collapseBanner) _collapseBanner->Show();
}

// The normal banner.

void AdmobManager::RequestNormalBanner() {
    // A failed load leaves _normalBanner set, so a failure does not open the way for a second
    // request either.
    if (_isNormalBannerRequesting || _normalBanner) return;  // once a run
    _isNormalBannerRequesting = true;
    _normalBanner =
        Network().CreateBanner(platform::AdFormat::Banner, platform::Get().settings.networkBannerUnit);
    _normalBanner->Load();
    Listen(_normalBanner->Loaded, &AdmobManager::OnNormalBannerLoaded);
    Listen(_normalBanner->LoadFailed, &AdmobManager::OnNormalBannerLoadFailed);
    Listen(_normalBanner->Clicked, &AdmobManager::OnBannerClicked);
    engine::Log::Info("Loading normal banner ad.");
}

void AdmobManager::OnNormalBannerLoaded() {
    _isNormalBannerRequesting = false;
    // The wish may have changed while the banner was loading, so it is read on arrival and not at
    // the time of the request.
    if (AdsManager::Instance && AdsManager::Instance->IsBannerShow()) {
        _normalBanner->Show();
    } else {
        _normalBanner->Hide();
    }
    _isNormalBannerLoaded = true;
}

void AdmobManager::OnNormalBannerLoadFailed(const std::string& error) {
    _isNormalBannerRequesting = false;
    engine::Log::Info("Normal Banner view failed to load an ad with error : {}", error);
    _isNormalBannerLoaded = false;
}

void AdmobManager::HideNormalBanner() {
    if (_normalBanner) _normalBanner->Hide();
}

void AdmobManager::ShowNormalBanner() {
    if (_normalBanner) _normalBanner->Show();
}

void AdmobManager::DestroyNormalBanner() {
    if (!_normalBanner) return;
    engine::Log::Info("Destroying normal banner view.");
    // Unsubscribes first, so that nothing the view raises while it is hidden and released reaches
    // this manager.
    Unsubscribe(*_normalBanner, this);
    _normalBanner->Hide();
    _normalBanner.reset();
}

// Full-screen ads of this network, which the game does not use at present.

void AdmobManager::ListenToFullScreen(platform::FullScreenAd& ad, const char* kind) {
    // The handlers run after this call has returned, so each one keeps its own copy of the name.
    const std::string name = kind;
    Listen(ad.Paid, [name](long value, const std::string& currency) {
        engine::Log::Info("{} ad paid {} {}.", name, value, currency);
    });
    Listen(ad.ImpressionRecorded, [name] { engine::Log::Info("{} ad recorded an impression.", name); });
    Listen(ad.Clicked, [name] { engine::Log::Info("{} ad was clicked.", name); });
    Listen(ad.Opened, [name] { engine::Log::Info("{} ad full screen content opened.", name); });
}

void AdmobManager::LoadInterstitial() {
    // The held ad goes before the request, so ShowInterstitial finds nothing to show until the new
    // one has arrived.
    if (_interstitialAd) {
        engine::Log::Info("Destroying interstitial ad.");
        _interstitialAd.reset();
    }
    engine::Log::Info("Loading interstitial ad.");
    Network().LoadFullScreen(platform::AdFormat::Interstitial,
                             platform::Get().settings.networkInterstitialUnit,
                             Bind<std::shared_ptr<platform::FullScreenAd>, const std::string&>(
                                 &AdmobManager::OnInterstitialLoaded));
}

void AdmobManager::OnInterstitialLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                        const std::string& error) {
    if (!error.empty())
        return engine::Log::Error("Interstitial ad failed to load an ad with error : {}", error);
    if (!ad)
        return engine::Log::Error(
            "Unexpected error: Interstitial load event fired with null ad and null error.");
    engine::Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
    _interstitialAd = ad;
    ListenToFullScreen(*ad, "Interstitial");
    Listen(ad->Closed, [this] {
        engine::Log::Info("Interstitial ad full screen content closed.");
        // Each callback is taken out of its member before it is called, so a second event cannot
        // run it again.
        std::exchange(_callBackInters, nullptr)();
        std::exchange(_callBackIntersClose, nullptr)();
    });
    Listen(ad->FailedToOpen, [this](const std::string& failure) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : {}", failure);
        // The action runs after a failure too, so that whatever waits for the ad can go on. The
        // close callback is not called, as no ad was closed.
        std::exchange(_callBackInters, nullptr)();
    });
}

void AdmobManager::ShowInterstitial(engine::Callback<> callBackInters,
                                    engine::Callback<> callBackCloseInters) {
    // Stored before the readiness check, since the events of a shown ad and the branch for a
    // missing one both take the action from the member.
    _callBackInters = std::move(callBackInters);
    _callBackIntersClose = std::move(callBackCloseInters);
    if (_interstitialAd && _interstitialAd->CanShow()) {
        engine::Log::Info("Showing interstitial ad.");
        _interstitialAd->Show();
        return;
    }
    // Asks for an ad for a later call and lets the action run now, so the caller does not wait for
    // the load.
    LoadInterstitial();
    engine::Log::Error("Interstitial ad is not ready yet.");
    std::exchange(_callBackInters, nullptr)();
}

void AdmobManager::LoadRewarded() {
    if (_rewardedAd) {
        engine::Log::Info("Destroying rewarded ad.");
        _rewardedAd.reset();
    }
    engine::Log::Info("Loading rewarded ad.");
    Network().LoadFullScreen(
        platform::AdFormat::Rewarded, platform::Get().settings.networkRewardedUnit,
        Bind<std::shared_ptr<platform::FullScreenAd>, const std::string&>(&AdmobManager::OnRewardedLoaded));
}

void AdmobManager::OnRewardedLoaded(const std::shared_ptr<platform::FullScreenAd>& ad,
                                    const std::string& error) {
    if (!error.empty()) return engine::Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    if (!ad)
        return engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
    engine::Log::Info("Rewarded ad loaded with response : {}", ad->ResponseInfo());
    _rewardedAd = ad;
    ListenToFullScreen(*ad, "Rewarded");
    Listen(ad->Closed, [this] {
        engine::Log::Info("Rewarded ad full screen content closed.");
        std::exchange(_callBackRewardClose, nullptr)();
    });
    Listen(ad->FailedToOpen, [](const std::string& failure) {
        engine::Log::Error("Rewarded ad failed to open full screen content with error : {}", failure);
    });
}

void AdmobManager::ShowRewarded(const engine::Callback<>& callBack, engine::Callback<> callBackClose) {
    _callBackRewardClose = std::move(callBackClose);
    // No callback runs on this path: callBack belongs to a granted reward, and none has been
    // earned.
    if (!_rewardedAd || !_rewardedAd->CanShow()) {
        LoadRewarded();
        engine::Log::Error("Rewarded ad is not ready yet.");
        return;
    }
    engine::Log::Info("Showing rewarded ad.");
    // The handler holds a copy of callBack, because the parameter is just a reference and the
    // reward may come after this method has returned.
    _rewardedAd->Show(Bind<const platform::AdReward&>([callBack](const platform::AdReward& reward) {
        engine::Log::Info("Rewarded ad granted a reward: {} {}", reward.amount, reward.type);
        callBack();
    }));
}

// The result goes straight to the caller's callback; this class keeps no native ad.
void AdmobManager::RequestNativeAd(platform::AdLoaded<platform::NativeAd> loaded) {
    Network().LoadNative(RemoteConfigControl::GetValue<std::string>(EnumRemoteVarible::native_ad_id),
                         std::move(loaded));
    engine::Log::Info("Request Native Ads");
}
