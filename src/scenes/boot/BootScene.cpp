#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/home/splash/CanvasSplashController.h"
#include "game/home/splash/SplashController.h"
#include "scenes/Scenes.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

/// Fast enough that the bar is never what the player waits for: it crosses from one cap to the next
/// in a few frames.
constexpr float kBarSpeed = 2.5f;
constexpr engine::Vec2 kBar{720, 56};

engine::Slider& AddBar(engine::Node& canvas) {
    engine::Node& track = AddImage(canvas, "ui/bar_back", {{0, 420}, kBar, kBottom}).GetNode();
    track.name = "LoadingBar";
    auto& slider = track.Add<engine::Slider>();
    slider.interactable = false;
    engine::Node& area = AddStretched(track, "FillArea", {8, 8});
    engine::Image& fill = AddImage(area, "ui/bar_fill", {{0, 0}, {100, 40}});
    fill.GetRect().Stretch();
    slider.fillRect = fill.GetRect();
    return slider;
}

}  // namespace

void BuildBootScene(engine::Node& scene) {
    AddRunManagers(scene);
    scene.AddChild("Main Camera").Add<engine::Camera>().backgroundColor = kInk;

    engine::Node& canvas = AddCanvas(scene, "SplashCanvas");
    AddImage(canvas, "backgrounds/day", {{0, 0}, {1536, 2340}});
    AddIcon(canvas, "logo", {{0, 180}, {900, 600}});
    auto& bar = canvas.Add<CanvasSplashController>();
    bar.loadingFakeSpeed = kBarSpeed;
    bar.loadingFillImage = AddBar(canvas);
    engine::TextStyle style = Outlined(kBodyText, kWhite, engine::TextAlign::Left);
    // Left-aligned, so that the word stays put while its dots come and go.
    bar.progressText = AddLabel(canvas, "Loading", {{-kBar.x / 2 + 210, 510}, {420, 80}, kBottom}, style);

    // The bar wakes first: the start-up drives it from its first step.
    scene.AddChild("SplashController").Add<SplashController>();
}

}  // namespace scenes
