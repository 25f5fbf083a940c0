#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "platform/ads/AdTypes.h"

/// The game's one way to the ads. It starts both ad services after consent, loads and shows the
/// full-screen formats under their switches and capping, chooses which banner is visible, gates the
/// app-open ad and reports the funnel and the revenue. Screens come through `GameManager`'s wrappers.
///
/// The banners, the rectangle and the fake interstitial are in AdsManagerViews.cpp.
class AdsManager : public engine::Component {
public:
    enum TypeAds { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8 };

    static inline engine::Ref<AdsManager> Instance;
    /// For a screen that wants to know when an interstitial of a series is about to show; none raises it.
    static inline engine::Event<bool> OnPrepareShowLoopIntersAds;

    int _typeAds = 0;  ///< The `TypeAds` that are set up once the mediation service is ready.
    bool _isShowBannerOnLoad = false;
    platform::AdPosition _defaultBannerPosition = platform::AdPosition::BottomCenter;
    platform::AdPosition _defaultMRECPosition = platform::AdPosition::Centered;
    engine::Ref<engine::Node> _panelIntersFake;
    engine::Ref<engine::Node> _btnCloseMrecFake;
    float _timeDelayShowBtnCloseIntersFake = 5;  ///< Real seconds.
    bool _isShowMRECWhenIntersFailed = false;

    engine::DateTime TimeCloseAOA;  ///< UTC.
    bool IsMrecShow = false;

    /// Starts both services, unless the device is offline or they run already.
    void TryToReInit();
    bool CheckInternet() const;
    bool IsRemoveAds() const;
    void RemoveAds();
    void ResetRemoveAds();
    int CountOpenGame() const;
    void SetCountOpenGame(int count);
    void ShowMessage(const std::string& msg);

    /// `actionDone` runs once: after the ad, or at once when none is shown.
    void ShowInterstitial(engine::Callback<> actionDone, const std::string& placement, bool ignoreCapping);
    void LoadInterstitial();
    bool IsInterLoaded() const { return _isInterLoaded; }

    /// `callBack` runs once, and only if the reward is earned.
    void ShowRewarded(engine::Callback<> callBack, const std::string& placement);
    void LoadRewardedAd();

    bool IsCanShowAOA() const;
    void ShowAOA(bool isFirstTime);
    /// Coming back from an ad's landing page is no occasion for an app-open ad.
    void DisableAOAWhenBackGame();
    void EnableAOAWhenBackGame() { _isCanShowAOAWhenBackToGame = true; }
    /// Whoever shows a full-screen ad says when it begins and ends.
    void SetFullScreenAdShowing(bool showing) { _isFullScreenAdShowing = showing; }
    /// Whether the latest pause was for one of our own full-screen ads.
    bool WasPausedByAd() const { return _wasPausedByAd; }

    // The mediation service's own app-open format.
    void InitializeAppOpen();
    void ShowAppOpen();

    void ShowBanner();
    void HideBanner();
    /// Forbids the collapsible banner until `EnableCollabsibleBanner(true)`.
    void ShowNormalBannerOnly();
    void EnableCollabsibleBanner(bool isEnable) { _isCollapseBannerAllowed = isEnable; }
    bool IsCollapseBannerShowing() const;
    bool IsBannerShow() const { return _isShowBanner; }
    void ResetBannerCapping();
    void KillBannerScheduling();

    void LoadBanner();
    void ShowMediationBanner();
    void ShowMediationBanner(platform::AdPosition viewPosition);
    void HideMediationBanner();

    std::string MrecAdUnitId() const;
    void LoadMREC();
    void ShowMRec();
    void ShowMRec(platform::AdPosition viewPosition);
    void ShowMRec(engine::Vec2 pixelPosition);
    void HideMRec();
    engine::Vec2 GetMRecPixelSize() const;
    bool IsMrecLoaded() const { return _isMrecLoaded; }

    /// Stops the game and shows the rectangle over a panel, in place of a missing interstitial.
    void ShowIntersFake();
    void CloseIntersFake_OnClick();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnMediationReady();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpMrec();
    void OnRewardEarned();
    void OnAdHiddenEvent();
    void OnRevenuePaid(const platform::AdImpression& impression);
    void OnInterstitialLoadFailed();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    /// The attribution event "af_" + `name`, then the analytics event.
    static void SendFunnel(const std::string& name, const std::string& placement);
    /// 2, 4, 8, 16, 32, then 64 seconds.
    static double RetryDelay(int attempt);

    void ShowNormalUnlessMrec();
    void StartCappingIfIdle();
    void CheckCollabEnable();
    engine::Routine ResetBannerStatusSequence();
    engine::Routine ReloadCollapBanner();
    engine::Routine IE_ShowIntersFake();

    /// A moment's rest before a load that follows the set-up or a closed ad.
    static constexpr double kLoadDelay = 0.5;

    engine::Callback<> _callBackInters;
    engine::Callback<> _callBackReward;
    std::string _intersPlacement;
    std::string _rewardPlacement;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    float _timeCloseAds = 0;  ///< Unscaled time at which the last full-screen ad closed.
    bool _isInterLoaded = false;
    bool _isMrecLoaded = false;
    bool _isIntersFakeOpen = false;  ///< From the fake interstitial's start to its close.

    bool _isCanShowAOAWhenBackToGame = false;
    bool _isFullScreenAdShowing = false;
    bool _wasPausedByAd = false;

    bool _isShowBanner = false;
    bool _isCollapseBannerPassCapping = true;
    bool _isCollapseBannerAllowed = true;
    engine::RoutineHandle c_collapsibleCapping;
    engine::RoutineHandle c_reloadCollabBanner;
};
