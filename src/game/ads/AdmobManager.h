#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdNetwork.h"

/// The second ad network, asked directly for the game's bottom banners: a normal one of the standard
/// size, requested once a run, and a collapsible one across the screen's width, requested afresh each
/// time it is replaced. It only loads and holds them; `AdsManager` chooses which one is visible.
/// Its interstitial, rewarded and native requests are there for screens that may want them.
class AdmobManager : public engine::Component {
public:
    static inline engine::Ref<AdmobManager> Instance;

    std::shared_ptr<platform::BannerView> _normalBanner;
    std::shared_ptr<platform::BannerView> _collapseBanner;
    bool IsCollapseBannerAvailable = false;  ///< The current collapsible banner has loaded.
    bool isCollapseShowing = false;
    engine::Callback<> onCollapseBannerLoaded;
    engine::Callback<> onCollapseBannerLoadedFail;

    /// Once, after the mediation service has been asked to start.
    void Init();

    /// A fresh, hidden collapsible banner in place of the current one, unless a request is in flight.
    void RequestCollapseBanner();
    void HideNormalBanner();
    void ShowNormalBanner();
    /// Hides the collapsible banner by asking for a new one.
    void HideCollapsibleBanner();
    void ShowCollapsibleBanner();
    bool IsNormalBannerLoaded() const { return _isNormalBannerLoaded; }
    void DestroyNormalBanner();

    void LoadInterstitial();
    void ShowInterstitial(engine::Callback<> callBackInters, engine::Callback<> callBackCloseInters);
    void LoadRewarded();
    void ShowRewarded(const engine::Callback<>& callBack, engine::Callback<> callBackClose);
    void RequestNativeAd(platform::AdLoaded<platform::NativeAd> loaded);

    int RequestCount() const { return _requestCount; }

private:
    void Awake() override;
    void OnInitialized();
    void RequestNormalBanner();
    void DestroyBannerView();
    void OnCollapseBannerLoaded();
    void OnCollapseBannerLoadedFail(const std::string& error);
    void OnNormalBannerLoaded();
    void OnNormalBannerLoadFailed(const std::string& error);
    void OnBannerClicked();

    void OnInterstitialLoaded(const std::shared_ptr<platform::FullScreenAd>& ad, const std::string& error);
    void OnRewardedLoaded(const std::shared_ptr<platform::FullScreenAd>& ad, const std::string& error);
    void ListenToFullScreen(platform::FullScreenAd& ad, const char* kind);

    bool _isNormalBannerRequesting = false;
    bool _isNormalBannerLoaded = false;
    bool _isRequestingCollapseBanner = false;
    int _requestCount = 0;

    std::shared_ptr<platform::FullScreenAd> _interstitialAd;
    std::shared_ptr<platform::FullScreenAd> _rewardedAd;
    engine::Callback<> _callBackInters;
    engine::Callback<> _callBackIntersClose;
    engine::Callback<> _callBackRewardClose;
};
