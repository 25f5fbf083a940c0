#include "scenes/Services.h"

#include "engine/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerAdsLoader.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/InternetChecking.h"
#include "game/ads/NativeAdsUI.h"
#include "game/ads/PanelNoInternet.h"
#include "game/foundation/effects/TapFX.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/EventTracking.h"
#include "game/services/FirebaseManager.h"
#include "game/services/NotificationHelper.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"
#include "platform/ads/AdTypes.h"
#include "scenes/SoundManagers.h"
#include "scenes/kit/Popups.h"

namespace scenes {

namespace {

/// Above every scene's canvases, below the desktop's own overlay.
constexpr int kServicesCanvasOrder = 900;

constexpr char kAdSlotArt[] = "ui/ad_slot";

/// A strip just under the screens' top bars while there is no network. Only its button takes a tap,
/// so the game goes on under it and the top bars' buttons stay free.
void AddNoInternetBar(engine::Node& canvas) {
    constexpr float kBelowTopBars = 200;
    // Opaque and in the popups' own cream, so that a popup's title under it doesn't show through.
    constexpr engine::Vec2 kBar{1040, 170};
    auto& panel = AddStretched(canvas, "PanelNoInternet").Add<PanelNoInternet>();
    engine::Node& bar = AddRect(panel.GetNode(), "Content", {{0, -kBelowTopBars - kBar.y / 2}, kBar, kTop});
    AddImage(bar, "ui/panel", {{0, 0}, kBar});
    AddIcon(bar, "icons/no_internet", {{-435, 4}, {96, 96}});
    AddLabel(bar, "No internet connection", {{-95, 4}, {500, 80}}, Ink(kBodyText));
    // Named only: the panel listens to its own button when it wakes.
    const StyledButton settings = AddButton(bar, Tone::Blue, "Settings", {{350, 4}, {270, 120}},
                                            {"PanelNoInternet.OnBtnOkClicked", {}});
    bar.SetActive(false);
    panel._content = &bar;
    panel._btnOk = &settings.button;
}

/// What shows around the rectangle ad when it stands in for a missing interstitial: the game is
/// stopped under a dimmed screen until the close button, which comes after a few seconds.
void AddFakeInterstitialPanel(engine::Node& canvas, AdsManager& ads) {
    engine::Node& panel = AddStretched(canvas, "PanelIntersFake");
    AddBackdrop(panel);
    engine::Node& mark = AddRect(panel, "Mark", {{0, 420}, {360, 90}});
    AddImage(mark, "ui/rounded", {{0, 0}, {360, 90}}).color = kAmber;
    AddLabel(mark, "Ad", {{0, 0}, {300, 80}}, Outlined(kTitleText));
    const StyledButton close =
        AddRoundButton(panel, Tone::Coral, "icons/close", {{-110, -120}, {150, 150}, kTopRight},
                       ACTION(ads, AdsManager, CloseIntersFake_OnClick));
    panel.SetActive(false);
    ads._panelIntersFake = &panel;
    ads._btnCloseMrecFake = &close.node;
    ads._isShowMRECWhenIntersFailed = true;
}

/// A small sparkle wherever the player presses, drawn above every canvas.
void AddTapFX(engine::Node& services) {
    constexpr int kAboveAllCanvases = 1000;
    engine::Node& node = services.AddChild("TapFX");
    auto& tap = node.Add<TapFX>();
    auto& burst = node.AddChild("Burst").Add<engine::ParticleSystem>();
    burst.sortingOrder = kAboveAllCanvases;
    burst.playOnEnable = false;
    burst.duration = 0.05f;
    burst.emitters.push_back({.sprite = engine::Sprite("fx/ring"),
                              .colors = {kWhite.WithAlpha(0.8f)},
                              .burst = 1,
                              .lifetime = {0.3f, 0.3f},
                              .size = {0.4f, 0.4f},
                              .sizeOverLife = {1, 2.4f, 3},
                              .alphaOverLife = {1, 0.5f, 0}});
    burst.emitters.push_back({.sprite = engine::Sprite("fx/star"),
                              .colors = {kAmber, kWhite, kBlue},
                              .burst = 6,
                              .lifetime = {0.25f, 0.45f},
                              .size = {0.14f, 0.24f},
                              .speed = {1.6f, 2.8f},
                              .radius = 0.1f,
                              .rotation = {0, 360},
                              .spin = {-240, 240},
                              .drag = 3,
                              .sizeOverLife = {1, 0.8f, 0.2f}});
    tap.tapFX = burst;
}

/// The popup that insists on a connection, for builds whose settings ask for it.
void AddInternetChecking(engine::Node& canvas) {
    auto& popup = AddStretched(canvas, "InternetChecking").Add<InternetChecking>();
    const Panel panel = DressPopup(popup, "No internet", {{0, 0}, {900, 760}});
    AddIcon(panel.node, "icons/no_internet", {{0, 170}, {200, 200}});
    AddLabel(panel.node, "Please connect to the internet to keep playing.", {{0, -30}, {760, 160}},
             Paragraph());
    AddButton(panel.node, Tone::Green, "Try again", {{0, -220}, {420, 150}},
              ACTION(popup, InternetChecking, ClosePopup));
}

/// The managers that live for the whole run, each on a child named after it. The remote values come
/// before the ad managers, which read them as they start.
engine::Node& BuildServices(engine::Node& services) {
    services.name = "Services";
    const platform::Settings& settings = platform::Get().settings;
    services.AddChild("FirebaseManager").Add<FirebaseManager>();
    services.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    services.AddChild("RemoteConfigControl").Add<RemoteConfigControl>();
    services.AddChild("EventTracking").Add<EventTracking>();
    services.AddChild("AppsFlyerManager").Add<AppsFlyerManager>().devKey = settings.attributionDevKey;
    services.AddChild("NotificationHelper").Add<NotificationHelper>();

    services.AddChild("AdmobAOAManager").Add<AdmobAOAManager>();
    services.AddChild("AdmobManager").Add<AdmobManager>();
    auto& ads = services.AddChild("AdsManager").Add<AdsManager>();
    // The bottom banner comes from the second network, so the mediation service's is left out.
    ads._typeAds = AdsManager::Inters | AdsManager::Rewarded | AdsManager::Mrec;
    services.AddChild("GDPRScript").Add<Game::GDPRScript>();
    AddSoundManagers(services);
    AddTapFX(services);

    engine::Node& canvas = AddCanvas(services, "ServicesCanvas", kServicesCanvasOrder);
    AddNoInternetBar(canvas);
    AddFakeInterstitialPanel(canvas, ads);
    if (settings.internetChecking) AddInternetChecking(canvas);
    return services;
}

}  // namespace

void StartServices() {
    Bootstrapper3rd::Execute(BuildServices);
}

NativeAdsUI& AddNativeAdPanel(engine::Node& parent, const Place& place) {
    engine::Node& root = AddRect(parent, "NativeAd", place);
    auto& native = root.Add<NativeAdsUI>();
    const engine::Vec2 size = place.size;
    AddImage(root, "ui/card", {{0, 0}, size});

    engine::Node& loading = AddStretched(root, "Loading");
    AddIcon(loading, "ui/spinner", {{0, 0}, {110, 110}});
    native._loading = &loading;

    engine::Node& content = AddStretched(root, "Content", {24, 24});
    const float iconSide = std::min(size.y - 60, 220.f);
    engine::Node& iconNode =
        AddRect(content, "Icon", {{iconSide / 2 + 10, 0}, engine::Vec2(iconSide), kLeft});
    native._icon = &iconNode.Add<engine::RawImage>();
    engine::Node& choices = AddRect(content, "AdChoices", {{-30, -30}, {50, 50}, kTopRight});
    native._adChoices = &choices.Add<engine::RawImage>();
    engine::Node& mark = AddRect(content, "Mark", {{iconSide + 70, -36}, {90, 56}, kTopLeft});
    AddImage(mark, "ui/rounded", {{0, 0}, {90, 56}}).color = kAmber;
    AddLabel(mark, "Ad", {{0, 0}, {80, 50}}, Outlined(kSmallestText));

    const float textLeft = iconSide + 40;
    const float textWidth = size.x - textLeft - 60;
    const engine::Vec2 textAnchor = kLeft;
    native._adHeadline = &AddLabel(content, "", {{textLeft + textWidth / 2, 40}, {textWidth, 70}, textAnchor},
                                   Ink(kBodyText, engine::TextAlign::Left));
    native._adAdvertiser =
        &AddLabel(content, "", {{textLeft + textWidth / 2, -20}, {textWidth, 50}, textAnchor},
                  Paragraph(kSmallText, engine::TextAlign::Left));
    engine::Node& action = AddRect(content, "CallToAction", {{-140, 40}, {240, 120}, kBottomRight});
    AddImage(action, "ui/button_green", {{0, 0}, {240, 120}});
    native._adCallToAction = &AddLabel(action, "", {{0, 6}, {200, 90}}, Outlined(kBodyText));
    native._content = &content;
    return native;
}

// Drawn at one size only, so that a copy read ahead is all it needs; the small pictures beside it are
// read within the frame that first draws them.
void PrefetchMrecPlaceholder() {
    engine::Engine::Use<engine::Graphics>().Prefetch({kAdSlotArt});
}

MrecLoadingFake& AddMrecPlaceholder(engine::Node& parent) {
    const engine::Vec2 size = platform::kMrecSize;
    engine::Node& slot = AddRect(parent, "MrecSlot", {{0, size.y / 2}, size, kBottom});
    auto& loading = slot.Add<MrecLoadingFake>();
    engine::Node& placeholder = AddStretched(slot, "Placeholder");
    AddImage(placeholder, kAdSlotArt, {{0, 0}, size});
    engine::Node& mark = AddRect(placeholder, "Mark", {{100, -82}, {90, 56}, kTopLeft});
    AddImage(mark, "ui/rounded", {{0, 0}, {90, 56}}).color = kAmber;
    AddLabel(mark, "Ad", {{0, 0}, {80, 50}}, Outlined(kSmallestText));
    AddIcon(placeholder, "icons/ad", {{0, 80}, {150, 150}});
    AddLabel(placeholder, "Ad loading…", {{0, -50}, {440, 60}}, Ink(kBodyText));
    engine::Image& spinner = AddIcon(placeholder, "ui/spinner", {{0, -130}, {72, 72}});
    spinner.color = kSoftInk;
    engine::tween::Rotate(spinner.GetNode(), -360, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kForever);
    loading.mrecFake = &placeholder;
    return loading;
}

void AddBannerStrip(engine::Node& canvas, float height) {
    AddRect(canvas, "BannerStrip", {{0, height / 2}, {1080, height}, kBottom}).Add<BannerAdsLoader>();
}

}  // namespace scenes
