/*
 * Drives the ad views that share the screen with the game, and the panel that fills in for an
 * interstitial. For the bottom banner, ShowBanner picks the collapsible or the normal kind from
 * remote switches, an allowance and a capping flag; two timed routines set that flag and call
 * ShowBanner again, so the choice is made anew. The mediation views are created by unit id shortly
 * after their set-up, and are then moved, shown and hidden by the same id. IsMrecShow ties the two
 * sides together: while it is set, ShowBanner brings up no bottom banner.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"

namespace {

using Key = EnumRemoteVarible;

platform::AdMediation& Mediation() {
    return *platform::Get().adMediation;
}

bool Remote(Key key) {
    return RemoteConfigControl::GetValue<bool>(key);
}

const char* Written(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The bottom banner, from the second network.

void AdsManager::ShowBanner() {
    if (!Remote(Key::banner_ad_on_off)) return;
    AdmobManager& network = *AdmobManager::Instance;
    if (!Remote(Key::collapsible_banner_on)) {
        if (!IsMrecShow) network.ShowNormalBanner();
        return;
    }

    // ReloadCollapBanner reads this flag after its wait, so a banner hidden in the meantime is not
    // brought back by the re-check.
    _isShowBanner = true;
    engine::Log::Info("Pass Capping: {}Allow Collap: {}", Written(_isCollapseBannerPassCapping),
                      Written(_isCollapseBannerAllowed));
    // The collapsible banner needs all three: one has loaded, the capping has passed and no screen
    // has forbidden it. Otherwise the normal banner fills the place, a new collapsible one is
    // requested and a re-check is set for when it may have arrived.
    if (network.IsCollapseBannerAvailable && _isCollapseBannerPassCapping && _isCollapseBannerAllowed) {
        if (!IsMrecShow) network.ShowCollapsibleBanner();
        network.HideNormalBanner();
        StartCappingIfIdle();
    } else {
        if (!IsMrecShow) network.ShowNormalBanner();
        CheckCollabEnable();
        network.isCollapseShowing = false;
        network.RequestCollapseBanner();
    }
}

// Requests the next collapsible banner while nothing is shown, so that it may be ready by the next
// ShowBanner.
void AdsManager::HideBanner() {
    _isShowBanner = false;
    AdmobManager& network = *AdmobManager::Instance;
    network.HideNormalBanner();
    network.isCollapseShowing = false;
    network.RequestCollapseBanner();
}

void AdsManager::ShowNormalBannerOnly() {
    AdmobManager& network = *AdmobManager::Instance;
    network.ShowNormalBanner();
    network.isCollapseShowing = false;
    network.RequestCollapseBanner();
    _isCollapseBannerAllowed = false;
    // This wait still ends in ShowBanner, which keeps to the normal banner for as long as the
    // allowance is off.
    StartCappingIfIdle();
}

bool AdsManager::IsCollapseBannerShowing() const {
    return AdmobManager::Instance && AdmobManager::Instance->IsCollapseBannerAvailable &&
           AdmobManager::Instance->isCollapseShowing;
}

// Unlike StartCappingIfIdle, this begins the wait afresh: with a capping of 30 seconds, a call 20
// seconds into a wait moves its end from second 30 to second 50.
void AdsManager::ResetBannerCapping() {
    _isCollapseBannerPassCapping = false;
    c_collapsibleCapping.Stop();
    c_collapsibleCapping = StartRoutine(ResetBannerStatusSequence());
}

// Leaves the capping flag as it is: if it was false, it stays so until a new wait or the
// five-second re-check sets it.
void AdsManager::KillBannerScheduling() {
    c_collapsibleCapping.Stop();
    c_collapsibleCapping = {};
}

// A wait already under way is kept, so repeated calls of ShowBanner do not push its end back.
void AdsManager::StartCappingIfIdle() {
    if (!c_collapsibleCapping.IsRunning()) c_collapsibleCapping = StartRoutine(ResetBannerStatusSequence());
}

void AdsManager::CheckCollabEnable() {
    // Only the latest request counts: an earlier re-check is dropped and the five seconds start
    // over.
    c_reloadCollabBanner.Stop();
    c_reloadCollabBanner = StartRoutine(ReloadCollapBanner());
}

engine::Routine AdsManager::ResetBannerStatusSequence() {
    co_await engine::Seconds(float(RemoteConfigControl::GetValue<double>(Key::collapsible_banner_capping)));
    _isCollapseBannerPassCapping = true;
    AdmobManager& network = *AdmobManager::Instance;
    network.HideNormalBanner();
    network.HideCollapsibleBanner();
    // Cleared before ShowBanner, whose StartCappingIfIdle must find no running wait in order to
    // start the next one.
    c_collapsibleCapping = {};
    ShowBanner();
}

engine::Routine AdsManager::ReloadCollapBanner() {
    co_await engine::Seconds(5);
    // Cleared first, so that a re-check started by the banner below keeps its handle.
    c_reloadCollabBanner = {};
    // A collapsible banner that arrived during the wait is let through at once, even if the
    // capping has not run out. If none has arrived, the normal banner stays and no further
    // re-check is started from here.
    if (_isShowBanner && AdmobManager::Instance->IsCollapseBannerAvailable) {
        _isCollapseBannerPassCapping = true;
        ShowBanner();
    }
}

// The mediation service's own banner.

void AdsManager::SetUpBanner() {
    platform::MediatedView& banner = Mediation().Banner();
    for (engine::Event<>* event : {&banner.Loaded, &banner.LoadFailed, &banner.Clicked}) {
        Listen(*event, [] {});  // revenue is reported for every format in one place
    }
    Invoke(&AdsManager::LoadBanner, kLoadDelay);
}

void AdsManager::LoadBanner() {
    const std::string& unit = platform::Get().settings.mediationBannerUnit;
    platform::MediatedView& banner = Mediation().Banner();
    banner.Create(unit, _defaultBannerPosition);
    banner.SetAdaptive(unit, false);
    banner.SetBackground(unit, engine::Color{1, 1, 1, 0});
    banner.SetWidth(unit, engine::Screen::Size().x);
    if (_isShowBannerOnLoad) ShowMediationBanner(_defaultBannerPosition);
}

void AdsManager::ShowMediationBanner(platform::AdPosition viewPosition) {
    // Moved first, so that the banner does not appear at its old place and then jump.
    Mediation().Banner().MoveTo(platform::Get().settings.mediationBannerUnit, viewPosition);
    ShowMediationBanner();
}

void AdsManager::ShowMediationBanner() {
    if (IsRemoveAds()) return;
    if (Remote(Key::banner_ad_on_off))
        Mediation().Banner().Show(platform::Get().settings.mediationBannerUnit);
}

void AdsManager::HideMediationBanner() {
    Mediation().Banner().Hide(platform::Get().settings.mediationBannerUnit);
}

// The rectangle.

std::string AdsManager::MrecAdUnitId() const {
    // Read from the remote configuration at each call. Create, MoveTo, Show and Hide find the same
    // view only while this value stays unchanged.
    return RemoteConfigControl::GetValue<std::string>(Key::mrec_ad_id);
}

void AdsManager::SetUpMrec() {
    platform::MediatedView& mrec = Mediation().Mrec();
    Listen(mrec.Loaded, [this] { _isMrecLoaded = true; });
    // A later load that fails also clears the flag, and ShowIntersFake then refuses to open.
    Listen(mrec.LoadFailed, [this] { _isMrecLoaded = false; });
    Listen(mrec.Clicked, &AdsManager::DisableAOAWhenBackGame);
    Invoke(&AdsManager::LoadMREC, kLoadDelay);
}

void AdsManager::LoadMREC() {
    Mediation().Mrec().Create(MrecAdUnitId(), _defaultMRECPosition);
}

void AdsManager::ShowMRec() {
    if (IsRemoveAds()) return;
    if (!Remote(Key::mrec_ad_on_off)) return;
    Mediation().Mrec().Show(MrecAdUnitId());
    // Set only after both checks, so a rectangle that was refused does not keep ShowBanner from
    // showing the bottom banner.
    IsMrecShow = true;
}

void AdsManager::ShowMRec(platform::AdPosition viewPosition) {
    Mediation().Mrec().MoveTo(MrecAdUnitId(), viewPosition);
    ShowMRec();
}

void AdsManager::ShowMRec(engine::Vec2 pixelPosition) {
    // The service is given density-independent units: at a density of 3, pixel (300, 600) becomes
    // (100, 200).
    Mediation().Mrec().MoveTo(MrecAdUnitId(), pixelPosition / Mediation().ScreenDensity());
    ShowMRec();
}

// The rectangle measures 300 by 250 density-independent units; at a density of 2 that gives 600 by
// 500 pixels.
engine::Vec2 AdsManager::GetMRecPixelSize() const {
    const float density = Mediation().ScreenDensity();
    return {300 * density, 250 * density};
}

void AdsManager::HideMRec() {
    // Cleared even when the early return below keeps the rectangle on screen, so ShowBanner may
    // ask for its banner again from here on.
    IsMrecShow = false;
    // While it stands in for an interstitial the rectangle is the panel's, until its close: a screen
    // that comes meanwhile asks for its banner, and would leave the panel empty.
    if (_isIntersFakeOpen) return;
    Mediation().Mrec().Hide(MrecAdUnitId());
}

// The fake interstitial: the rectangle over a panel, with the game stopped.

void AdsManager::ShowIntersFake() {
    // Tested before anything is touched: without a loaded rectangle the game keeps running and no
    // panel opens.
    if (!_isMrecLoaded) return;
    engine::Time::SetScale(0);
    // Stamped at the opening and again at the close, so the time finally kept is that of the
    // close.
    _timeCloseAds = float(engine::Time::UnscaledNow());
    // Set before the routine starts, so that from here on HideMRec leaves the rectangle to the
    // panel.
    _isIntersFakeOpen = true;
    StartRoutine(IE_ShowIntersFake());
}

engine::Routine AdsManager::IE_ShowIntersFake() {
    if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(false);
    if (_panelIntersFake) _panelIntersFake->SetActive(true);
    // Straight to the service: the fake stands for an interstitial, not for the rectangle.
    Mediation().Mrec().MoveTo(MrecAdUnitId(), platform::AdPosition::Centered);
    Mediation().Mrec().Show(MrecAdUnitId());
    // Unscaled, because the time scale is 0 by now and a wait in game time would not end. With the
    // default of 5 the close button appears after five real seconds.
    co_await engine::UnscaledSeconds(_timeDelayShowBtnCloseIntersFake);
    if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(true);
}

void AdsManager::CloseIntersFake_OnClick() {
    engine::Time::SetScale(1);
    // Has to come before HideMRec, which would otherwise return early and leave the rectangle on
    // screen.
    _isIntersFakeOpen = false;
    HideMRec();
    if (_panelIntersFake) _panelIntersFake->SetActive(false);
    _timeCloseAds = float(engine::Time::UnscaledNow());
}
