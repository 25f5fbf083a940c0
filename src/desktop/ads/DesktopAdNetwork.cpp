/*
 * Serves the ad network interface from house ads: banners that live on the overlay as long as
 * their view object, full-screen ads that join it when shown, and native ads that are just pieces
 * for the game to lay out. Whether ads fill is asked at the moment of a full-screen or native
 * request, but a frame later for a banner. The objects handed out share the network's AdSource,
 * and with it one running count of creatives.
 */
#include "desktop/ads/DesktopAdNetwork.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "platform/Platform.h"

namespace desktop {

namespace {

constexpr char kNoFill[] = "No ad to show";

}  // namespace

// Banners.

DesktopBannerView::DesktopBannerView(platform::AdFormat format, AdSource& source)
    : _source(source), _ad(std::make_shared<HouseAd>(format, source.NextCreative())) {
    const engine::Ref<DesktopBannerView> self(this);
    // The click is passed on in the next frame, and dropped if the view has gone by then.
    _ad->onClick = [self] {
        if (self) AdSource::Later(*self, [self] { self->Clicked.Raise(); });
    };
    _source.GetOverlay().Add(_ad);
}

DesktopBannerView::~DesktopBannerView() {
    // The overlay was given this ad too, so it has to be dismissed, not just let go.
    _ad->Dismiss();
}

void DesktopBannerView::Load() {
    AdSource::Later(*this, [this] {
        // A failed load leaves _loaded as it was, so a banner that loaded earlier stays up.
        if (!_source.Fills()) return LoadFailed.Raise(kNoFill);
        _loaded = true;
        // A Hide that came before the load finished still holds; the banner then waits for Show.
        _ad->shown = !_hidden;
        Loaded.Raise();
    });
}

void DesktopBannerView::Show() {
    _hidden = false;
    // Before a load has succeeded this only records the wish, and Load shows the ad when it
    // answers.
    _ad->shown = _loaded;
}

void DesktopBannerView::Hide() {
    _hidden = true;
    _ad->shown = false;
}

// Full-screen ads.

void DesktopFullScreenAd::Show(engine::Callback<const platform::AdReward&> rewarded) {
    // The first call uses the ad up at once, so a second one fails even while the first is still
    // on screen.
    if (std::exchange(_used, true)) {
        return AdSource::Later(*this, [this] { FailedToOpen.Raise("The ad was shown already"); });
    }
    auto ad = std::make_shared<HouseAd>(_format, _source.NextCreative());
    ad->shown = true;
    const engine::Ref<DesktopFullScreenAd> self(this);
    ad->onClick = [self] {
        if (self) AdSource::Later(*self, [self] { self->Clicked.Raise(); });
    };
    // The callback keeps its own copy of `rewarded`, as the ad closes long after Show has
    // returned.
    ad->onClose = [self, rewarded](bool earned) {
        if (!self) return;
        AdSource::Later(*self, [self, rewarded, earned] {
            // Other formats can stay up past the reward time as well, so the format is checked
            // too. The reward comes before Closed.
            if (earned && self->_format == platform::AdFormat::Rewarded)
                rewarded({.amount = 1, .type = "reward"});
            self->Closed.Raise();
        });
    };
    _source.GetOverlay().Add(ad);
    AdSource::Later(*this, [this] {
        Opened.Raise();
        ImpressionRecorded.Raise();
        Paid.Raise(0, "USD");
    });
}

// Native ads.

DesktopNativeAd::DesktopNativeAd(int creative) {
    static constexpr const char* kIcons[] = {"icons/app", "icons/coins_chest", "icons/wheel"};
    static constexpr const char* kHeadlines[] = {"Tumblejar Deluxe", "Coin Harbor", "Lucky Wheel Party"};
    static constexpr const char* kActions[] = {"Play free", "Install", "Get it"};
    // Creatives go round the three products: 0, 1, 2, then 3 gives 0 again. The count must not be
    // negative.
    const int index = creative % 3;
    icon = engine::Sprite(kIcons[index]);
    adChoices = engine::Sprite("icons/info");
    headline = kHeadlines[index];
    callToAction = kActions[index];
    advertiser = "Tumblejar Studio";
}

void DesktopNativeAd::Register(Piece piece, engine::Node& view) {
    // Read before the insertion below, which makes the map non-empty; later pieces, or the same
    // piece again, count no further impression.
    const bool first = _views.empty();
    _views[piece] = &view;
    if (first) AdSource::Later(*this, [this] { ImpressionRecorded.Raise(); });
}

// The network.

void DesktopAdNetwork::Initialize(const std::vector<std::string>& /*testDevices*/, engine::Callback<> done) {
    platform::Answer(done);
}

std::shared_ptr<platform::BannerView> DesktopAdNetwork::CreateBanner(platform::AdFormat format,
                                                                     const std::string& /*unit*/) {
    // The banner keeps a plain reference to the source, so the source must outlive it.
    return std::make_shared<DesktopBannerView>(format, *_source);
}

void DesktopAdNetwork::LoadFullScreen(platform::AdFormat format, const std::string& /*unit*/,
                                      platform::AdLoaded<platform::FullScreenAd> done) {
    if (!_source->Fills())
        return platform::Answer(done, std::shared_ptr<platform::FullScreenAd>(), std::string(kNoFill));
    // No creative is taken here but in Show, so an ad that is loaded and never shown does not
    // advance the count.
    platform::Answer(
        done,
        std::shared_ptr<platform::FullScreenAd>(std::make_shared<DesktopFullScreenAd>(format, *_source)),
        std::string());
}

void DesktopAdNetwork::LoadNative(const std::string& /*unit*/, platform::AdLoaded<platform::NativeAd> done) {
    if (!_source->Fills())
        return platform::Answer(done, std::shared_ptr<platform::NativeAd>(), std::string(kNoFill));
    platform::Answer(
        done, std::shared_ptr<platform::NativeAd>(std::make_shared<DesktopNativeAd>(_source->NextCreative())),
        std::string());
}

}  // namespace desktop
