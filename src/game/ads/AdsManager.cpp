/*
 * Decides when ads may run and keeps the state around them. TryToReInit starts the mediation
 * service, and OnMediationReady then sets up each ad type chosen in _typeAds. Showing an
 * interstitial or a rewarded ad closes the app-open gate and raises the full-screen flag; the
 * events that end the ad undo both and schedule the next load. App-open ads also depend on the
 * remote settings, on whether ads were removed and on the time since the last one closed.
 */
#include "game/ads/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Toast.h"
#include "platform/ads/AdMediation.h"

namespace {

using Key = EnumRemoteVarible;

platform::AdMediation& Mediation() {
    return *platform::Get().adMediation;
}

const platform::Settings& Units() {
    return platform::Get().settings;
}

/// How the attribution service names the mediation service among ad sources.
constexpr char kMediationNetworkType[] = "4";

}  // namespace

void AdsManager::Awake() {
    Instance = this;
    // Hooked up before anything here can start the service, so OnMediationReady cannot miss the
    // event.
    Listen(Mediation().Initialized, &AdsManager::OnMediationReady);
    Mediation().SetUserId(platform::Get().attribution->DeviceId());
    Mediation().SetKey(Units().mediationKey);  // never logged
}

void AdsManager::Start() {
    // The first interstitial of a run has to wait as well: with a capping time of 30, one asked
    // for at an unscaled time of 20 is refused and one at 30 passes.
    _timeCloseAds = 0;
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
    // Before consent, as the network takes requests before it has started.
    if (IsCanShowAOA() && AdmobAOAManager::I) AdmobAOAManager::I->LoadAd();
}

void AdsManager::OnApplicationPause(bool paused) {
    // Remembered at the moment of the pause, because the flag may be down again by the time the
    // game comes back.
    if (paused) _wasPausedByAd = _isFullScreenAdShowing;
}

void AdsManager::TryToReInit() {
    // Without a connection nothing is started and nothing is scheduled, so a later call has to try
    // again.
    if (!CheckInternet() || Mediation().IsInitialized()) return;
    Mediation().Initialize();
    if (AdmobManager::Instance) AdmobManager::Instance->Init();
}

bool AdsManager::CheckInternet() const {
    return platform::Get().device->GetReachability() != platform::Reachability::NotReachable;
}

bool AdsManager::IsRemoveAds() const {
    return platform::Store().Load("IsRemoveAds", false);
}

void AdsManager::RemoveAds() {
    // Each check reads the store afresh, so the change counts from the next request on, with no
    // copy to refresh.
    platform::Store().Save("IsRemoveAds", true);
}

void AdsManager::ResetRemoveAds() {
    platform::Store().Save("IsRemoveAds", false);
}

int AdsManager::CountOpenGame() const {
    return platform::Store().Load("CountOpenGame", 0);
}

void AdsManager::SetCountOpenGame(int count) {
    platform::Store().Save("CountOpenGame", count);
}

void AdsManager::ShowMessage(const std::string& msg) {
    platform::Get().toast->Show(msg);
}

void AdsManager::OnMediationReady() {
    engine::Log::Info("The mediation service is initialized");
    // Attribution and the revenue listener come before the ads are set up, so the first paid
    // impression already has somewhere to go.
    if (AppsFlyerManager::Instance) AppsFlyerManager::Instance->Init();
    platform::Get().attribution->StartAdRevenue();
    Listen(Mediation().RevenuePaid, &AdsManager::OnRevenuePaid);

    // _typeAds is a set of bits. A type whose bit is off is neither listened to nor loaded here.
    if (_typeAds & Inters) SetUpInterstitial();
    if (_typeAds & Rewarded) SetUpRewarded();
    if (_typeAds & Banner) SetUpBanner();
    if (_typeAds & Mrec) SetUpMrec();
}

// One step goes out under two names: "inters_displayed" is sent to attribution as
// "af_inters_displayed" and to analytics unchanged, together with the placement.
void AdsManager::SendFunnel(const std::string& name, const std::string& placement) {
    platform::Get().attribution->SendEvent("af_" + name, {});
    AnalyticsManager::LogAdsEvent(name, placement, "");
}

// Doubles with each failure up to a ceiling: attempt 1 gives 2, attempt 3 gives 8, and from
// attempt 6 on it stays at 64.
double AdsManager::RetryDelay(int attempt) {
    return std::pow(2.0, std::min(6, attempt));
}

// Interstitials.

void AdsManager::SetUpInterstitial() {
    platform::MediatedAd& ad = Mediation().Interstitial();
    Listen(ad.Loaded, [this] {
        // A success ends the series, so the next failure starts again from the shortest delay.
        _interstitialRetryAttempt = 0;
        _isInterLoaded = true;
    });
    Listen(ad.LoadFailed, &AdsManager::OnInterstitialLoadFailed);
    Listen(ad.Displayed, [this] { SendFunnel("inters_displayed", _intersPlacement); });
    Listen(ad.DisplayFailed, &AdsManager::OnInterstitialDisplayFailed);
    Listen(ad.Clicked, [] {});
    Listen(ad.Hidden, &AdsManager::OnInterstitialHidden);
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    engine::Log::Info("Load Full Ads");
    if (!Mediation().IsInitialized()) return;
    // Delayed loads and the one from ShowInterstitial can overlap; an ad that is already there is
    // kept.
    if (Mediation().Interstitial().IsReady(Units().mediationInterstitialUnit)) {
        engine::Log::Info("Load Full Ads - AdsIsReady - Not Load");
        return;
    }
    Mediation().Interstitial().Load(Units().mediationInterstitialUnit);
}

// Runs actionDone whether or not an ad appears: at once if interstitials are off, capped, removed
// or not ready, otherwise from the event that ends the ad. Callers can put their next step there
// without asking what happened.
void AdsManager::ShowInterstitial(engine::Callback<> actionDone, const std::string& placement,
                                  bool ignoreCapping) {
    if (!RemoteConfigControl::GetValue<bool>(Key::inter_ad_on_off)) return actionDone();

    _intersPlacement = placement;
    SendFunnel("inters_call_show", _intersPlacement);
    // Each way out below that shows no ad has to open the gate again, or app-open ads would stay
    // blocked.
    _isCanShowAOAWhenBackToGame = false;

    const float capping = float(RemoteConfigControl::GetValue<std::int64_t>(Key::inter_ad_capping_time));
    // After a close at 100 with a capping time of 30, requests pass from 130 on. ignoreCapping
    // lifts this wait alone; removed ads still block in the next step.
    bool passed = ignoreCapping || float(engine::Time::UnscaledNow()) >= _timeCloseAds + capping;
    if (passed) passed = !IsRemoveAds();
    if (!passed) {
        _isCanShowAOAWhenBackToGame = true;
        return actionDone();
    }

    SendFunnel("inters_passed_capping_time", _intersPlacement);
    if (Mediation().Interstitial().IsReady(Units().mediationInterstitialUnit)) {
        SendFunnel("inters_available", _intersPlacement);
        engine::Log::Info("ad ready, show ad");
        // The callback and the flag are in place before Show, because the events it leads to use
        // both.
        _callBackInters = std::move(actionDone);
        _isFullScreenAdShowing = true;
        Mediation().Interstitial().Show(Units().mediationInterstitialUnit);
        return;
    }

    LoadInterstitial();
    _isCanShowAOAWhenBackToGame = true;
    actionDone();
    if (_isShowMRECWhenIntersFailed) ShowIntersFake();
}

void AdsManager::OnInterstitialLoadFailed() {
    _isInterLoaded = false;
    ++_interstitialRetryAttempt;
    Invoke(&AdsManager::LoadInterstitial, RetryDelay(_interstitialRetryAttempt));
}

void AdsManager::OnInterstitialDisplayFailed() {
    _isFullScreenAdShowing = false;
    std::exchange(_callBackInters, nullptr)();  // at most once
    _isCanShowAOAWhenBackToGame = true;
    Invoke(&AdsManager::LoadInterstitial, kLoadDelay);
}

void AdsManager::OnInterstitialHidden() {
    _isFullScreenAdShowing = false;
    std::exchange(_callBackInters, nullptr)();
    // Starts the capping time of the next interstitial. A rewarded ad sets it too, so an
    // interstitial does not follow close on either kind; a failed display leaves it alone.
    _timeCloseAds = float(engine::Time::UnscaledNow());
    _isCanShowAOAWhenBackToGame = true;
    Invoke(&AdsManager::LoadInterstitial, kLoadDelay);
}

// Rewarded ads.

void AdsManager::SetUpRewarded() {
    platform::MediatedAd& ad = Mediation().Rewarded();
    Listen(ad.Loaded, [this] {
        engine::Log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    });
    Listen(ad.LoadFailed, &AdsManager::OnRewardedLoadFailed);
    Listen(ad.Displayed, [this] { SendFunnel("rewarded_ad_displayed", _rewardPlacement); });
    Listen(ad.DisplayFailed, &AdsManager::OnRewardedDisplayFailed);
    Listen(ad.Clicked, [] { engine::Log::Info("Rewarded ad clicked"); });
    Listen(ad.Hidden, &AdsManager::OnRewardedHidden);
    Listen(ad.RewardEarned, &AdsManager::OnRewardEarned);
    Invoke(&AdsManager::LoadRewardedAd, kLoadDelay);
}

void AdsManager::LoadRewardedAd() {
    if (Mediation().IsInitialized()) Mediation().Rewarded().Load(Units().mediationRewardedUnit);
}

// The callback grants the reward, so it is kept for OnRewardEarned and is not called when no ad is
// ready.
void AdsManager::ShowRewarded(engine::Callback<> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    SendFunnel("rewarded_call_show", _rewardPlacement);
    if (!Mediation().Rewarded().IsReady(Units().mediationRewardedUnit)) return;
    SendFunnel("rewarded_available", _rewardPlacement);
    _callBackReward = std::move(callBack);
    _isFullScreenAdShowing = true;
    Mediation().Rewarded().Show(Units().mediationRewardedUnit);
}

void AdsManager::OnRewardedLoadFailed() {
    ++_rewardedRetryAttempt;
    Invoke(&AdsManager::LoadRewardedAd, RetryDelay(_rewardedRetryAttempt));
}

void AdsManager::OnRewardedDisplayFailed() {
    _isFullScreenAdShowing = false;
    _callBackReward = nullptr;  // no reward, not even from a late event
    Invoke(&AdsManager::LoadRewardedAd, kLoadDelay);
    _isCanShowAOAWhenBackToGame = true;
}

// Leaves _callBackReward in place, so a reward event that comes after the ad has closed still pays
// out.
void AdsManager::OnRewardedHidden() {
    _isFullScreenAdShowing = false;
    _timeCloseAds = float(engine::Time::UnscaledNow());
    Invoke(&AdsManager::LoadRewardedAd, kLoadDelay);
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardEarned() {
    std::exchange(_callBackReward, nullptr)();  // one reward for one ad
    _isCanShowAOAWhenBackToGame = true;
    SendFunnel("rewarded_ad_completed", _rewardPlacement);
}

// Revenue.

void AdsManager::OnRevenuePaid(const platform::AdImpression& impression) {
    using platform::Parameter;
    const platform::Parameters parameters = {
        {"ad_platform", std::string("AppLovin")}, {"ad_source", impression.network},
        {"ad_unit_name", impression.unit},        {"ad_format", impression.format},
        {"placement", impression.placement},      {"value", impression.revenue},
        {"currency", std::string("USD")},
    };
    platform::Get().analytics->LogEvent("ad_impression", parameters);

    platform::Parameters extras = parameters;
    // Index 5 is "value" in the list above, so an entry added or moved in front of it would make
    // this line change the wrong one. Attribution gets the amount as text here and as a number in
    // its revenue field.
    extras[5].value = fmt::format("{}", impression.revenue);
    platform::Get().attribution->LogAdRevenue({.network = impression.network,
                                               .mediation = kMediationNetworkType,
                                               .revenue = impression.revenue,
                                               .currency = "USD",
                                               .extras = extras});
}

// The app-open gate.

bool AdsManager::IsCanShowAOA() const {
    // Start asks this before loading and ShowAOA before showing, so with ads removed the launch
    // does not even request one.
    return RemoteConfigControl::GetValue<bool>(Key::open_ad_on_off) && !IsRemoveAds() &&
           _isCanShowAOAWhenBackToGame;
}

void AdsManager::ShowAOA(bool isFirstTime) {
    engine::Log::Info("Can Show AOA when back game: {}", _isCanShowAOAWhenBackToGame ? "True" : "False");
    if (!IsCanShowAOA()) return;
    if (isFirstTime) {
        // Start counts the launch before this is read: the first launch reads 1 and shows nothing,
        // the second reads 2 and may show an ad. The capping time does not apply to this case.
        if (CountOpenGame() > 1) AdmobAOAManager::I->ShowAd();
        return;
    }
    // With a capping time of 30 seconds, a return 20 seconds after the last close shows nothing
    // and one after 30 does.
    const double sinceClose = engine::WallClock::UtcNow() - TimeCloseAOA;
    if (sinceClose >= double(RemoteConfigControl::GetValue<std::int64_t>(Key::open_ad_capping_time))) {
        AdmobAOAManager::I->ShowAd();
    }
}

void AdsManager::DisableAOAWhenBackGame() {
    _isCanShowAOAWhenBackToGame = false;
    // The gate opens again by itself, so the caller has nothing to undo.
    Invoke(&AdsManager::EnableAOAWhenBackGame, 2.0);
}

void AdsManager::InitializeAppOpen() {
    Listen(Mediation().AppOpen().Hidden, &AdsManager::OnAdHiddenEvent);
}

void AdsManager::OnAdHiddenEvent() {
    Mediation().AppOpen().Load(Units().mediationAppOpenUnit);
    // AdmobAOAManager sets the same time, so an app-open ad from either service starts one common
    // capping time.
    TimeCloseAOA = engine::WallClock::UtcNow();
}

void AdsManager::ShowAppOpen() {
    platform::MediatedAd& ad = Mediation().AppOpen();
    if (ad.IsReady(Units().mediationAppOpenUnit)) {
        ad.Show(Units().mediationAppOpenUnit);
    } else {
        // Loads for a later call; nothing appears by itself when this load ends.
        ad.Load(Units().mediationAppOpenUnit);
    }
}
