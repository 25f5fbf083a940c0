/*
 * Serves the mediation interface from house ads on the overlay. Full-screen units go from Load to
 * a ready set, and Show spends that readiness on a new ad; view units keep one ad each, which is
 * seen once it is both loaded and wanted. Events go out through AdSource::Later, a frame after the
 * call or press that caused them, except the revenue event of a view, which Refresh raises on the
 * spot.
 */
#include "desktop/ads/DesktopAdMediation.h"

#include "desktop/overlay/Sketch.h"

namespace desktop {

namespace {

constexpr char kNetwork[] = "House";

platform::AdImpression Impression(platform::AdFormat format, const std::string& unit) {
    return {.network = kNetwork, .unit = unit, .format = std::string(platform::NameOf(format))};
}

}  // namespace

// Full-screen formats.

void DesktopMediatedAd::Load(const std::string& unit) {
    AdSource::Later(*this, [this, unit] {
        if (!_source.Fills()) return LoadFailed.Raise();
        _ready.insert(unit);
        Loaded.Raise();
    });
}

void DesktopMediatedAd::Show(const std::string& unit) {
    // Erasing spends the load, so a second Show of the unit fails until it is loaded again.
    if (!_ready.erase(unit)) return AdSource::Later(*this, [this] { DisplayFailed.Raise(); });

    auto ad = std::make_shared<HouseAd>(_format, _source.NextCreative());
    ad->shown = true;
    // The ad's callbacks go through a Ref, since the ad may still be on the overlay when this
    // object is gone.
    const engine::Ref<DesktopMediatedAd> self(this);
    ad->onClick = [self] {
        if (self) AdSource::Later(*self, [self] { self->Clicked.Raise(); });
    };
    ad->onClose = [self](bool earned) {
        if (!self) return;
        AdSource::Later(*self, [self, earned] {
            // The reward is raised before Hidden, so a listener that settles up on Hidden already
            // knows of it.
            if (earned && self->_format == platform::AdFormat::Rewarded) self->RewardEarned.Raise();
            self->Hidden.Raise();
        });
    };
    _source.GetOverlay().Add(ad);
    AdSource::Later(*this, [this, unit] {
        Displayed.Raise();
        _revenuePaid.Raise(Impression(_format, unit));
    });
}

// Views.

DesktopMediatedView::~DesktopMediatedView() {
    for (auto& [unit, view] : _views) view.ad->Dismiss();
}

void DesktopMediatedView::Create(const std::string& unit, platform::AdPosition position) {
    View& view = _views[unit];
    if (view.ad) view.ad->Dismiss();
    // Assigning a whole new View also clears loaded, wanted and paid, so a unit created again
    // stays unseen until Show is called again.
    view = {.ad = std::make_shared<HouseAd>(_format, _source.NextCreative())};
    view.ad->position = position;
    const engine::Ref<DesktopMediatedView> self(this);
    view.ad->onClick = [self] {
        if (self) AdSource::Later(*self, [self] { self->Clicked.Raise(); });
    };
    _source.GetOverlay().Add(view.ad);

    // Tells this load's ad from a later one: after two Creates of a unit in one frame, the first
    // answer finds another ad and stops, and just the second raises Loaded. Being weak, it does
    // not keep a replaced ad alive.
    const std::weak_ptr<HouseAd> made = view.ad;
    AdSource::Later(*this, [this, unit, made] {
        const auto found = _views.find(unit);
        if (found == _views.end() || found->second.ad != made.lock()) return;  // made anew meanwhile
        if (!_source.Fills()) return LoadFailed.Raise();
        found->second.loaded = true;
        Refresh(unit, found->second);
        Loaded.Raise();
    });
}

void DesktopMediatedView::Refresh(const std::string& unit, View& view) {
    view.ad->shown = view.loaded && view.wanted;
    // The exchange runs only when the ad is shown, so Show, Hide, Show pays once for each Create.
    if (view.ad->shown && !std::exchange(view.paid, true)) _revenuePaid.Raise(Impression(_format, unit));
}

void DesktopMediatedView::Show(const std::string& unit) {
    const auto found = _views.find(unit);
    if (found == _views.end()) return;
    found->second.wanted = true;
    Refresh(unit, found->second);
}

void DesktopMediatedView::Hide(const std::string& unit) {
    const auto found = _views.find(unit);
    if (found == _views.end()) return;
    found->second.wanted = false;
    Refresh(unit, found->second);
}

void DesktopMediatedView::MoveTo(const std::string& unit, platform::AdPosition position) {
    const auto found = _views.find(unit);
    if (found == _views.end()) return;
    found->second.ad->position = position;
    // ViewRect puts a set point before the position, so the point must go for the new position to
    // count.
    found->second.ad->topLeft.reset();
}

void DesktopMediatedView::MoveTo(const std::string& unit, engine::Vec2 point) {
    const auto found = _views.find(unit);
    if (found != _views.end()) found->second.ad->topLeft = point * 2.f;  // points to canvas units
}

// The service.

DesktopAdMediation::DesktopAdMediation(std::shared_ptr<AdSource> source)
    : _source(std::move(source)),
      _interstitial(platform::AdFormat::Interstitial, *_source, RevenuePaid),
      _rewarded(platform::AdFormat::Rewarded, *_source, RevenuePaid),
      _appOpen(platform::AdFormat::AppOpen, *_source, RevenuePaid),
      _banner(platform::AdFormat::Banner, *_source, RevenuePaid),
      _mrec(platform::AdFormat::Mrec, *_source, RevenuePaid) {}

void DesktopAdMediation::Initialize() {
    AdSource::Later(*this, [this] {
        // The flag is tested when the posted action runs, so two calls in one frame still raise
        // Initialized once.
        if (std::exchange(_initialized, true)) return;
        Initialized.Raise();
    });
}

float DesktopAdMediation::ScreenDensity() const {
    return 2 * Sketch::Scale();
}

}  // namespace desktop
