/*
 * Drives the app step by step for tests of its services, with recorders in place of analytics and
 * attribution. A launch makes the app and puts the recorders in before the scene starts. The waits
 * and taps all advance the app through `Frame`, so a test decides how much time passes. Taps find
 * a control by name, in the overlay or in the game, and press and release at its point.
 */
#include "support/fakes/ServicesRun.h"

#include <algorithm>
#include <fstream>

#include "desktop/overlay/Overlay.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/ui/Inspection.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRScript.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kFrame = 1.f / 60;

}  // namespace

ServicesRun::ServicesRun() {
    _options.dataDir = folder.string();
    // A fixed date and time, so that results don't hang on the day of the run.
    _options.now = engine::DateTime(2030, 5, 10, 14, 37);
    _options.sandboxed = true;
}

ServicesRun::~ServicesRun() {
    Quit();  // before the folder goes
}

void ServicesRun::Launch() {
    Quit();
    _app.emplace(_options);
    // The recorders go into the platform that the app has just made, so this must follow
    // `emplace`. Each launch gets new recorders, but both write to the same `log`, which carries
    // on from one launch to the next.
    Platform().analytics = analytics = std::make_shared<RecordingAnalytics>(log);
    Platform().attribution = attribution = std::make_shared<RecordingAttribution>(log);
}

void ServicesRun::UseSettings(const std::string& json) {
    const auto file = folder / "settings-overlay.json";
    std::ofstream(file) << json;
    _options.settingsFile = file.string();
}

void ServicesRun::Start(const std::function<void(engine::Node&)>& build) {
    // An app that is already there is kept, so settings changed after its launch need a `Quit` or
    // `Launch` first.
    if (!_app) Launch();
    engine::SceneManager::Register("Services test", [build](engine::Node& scene) {
        scene.AddChild("Main Camera").Add<engine::Camera>().backgroundColor = engine::Color::Hex(0x7FB8E8);
        scenes::AddRunManagers(scene);
        if (build) build(scene);
    });
    _app->Start("Services test");
    Frame();
}

void ServicesRun::StartWithAds(bool waitForLoads, const std::function<void(engine::Node&)>& build) {
    Start(build);
    Game::GDPRScript::Instance->CallGDPR();
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(WaitUntil([&] { return OverlayHas("Consent.Accept"); })) << "No consent form";
    TapOverlay("Consent.Accept");
    ASSERT_TRUE(WaitUntil([&] { return platform::Get().adMediation->IsInitialized(); }));
    if (waitForLoads) Wait(1);
}

void ServicesRun::Quit() {
    _app.reset();
}

void ServicesRun::Frame() {
    _app->Step(kFrame, false);
}

void ServicesRun::Wait(double seconds) {
    // The small margin keeps a sum that rounding leaves just short of `seconds` from costing an
    // extra step. Wait(1) takes 60 steps.
    for (double waited = 0; waited < seconds - 1e-6; waited += kFrame) Frame();
}

bool ServicesRun::WaitUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before the time limit, so one that already holds takes no step, and
    // one that comes true on the last step still counts.
    for (double waited = 0; !holds(); waited += kFrame) {
        if (waited >= seconds) return false;
        Frame();
    }
    return true;
}

bool ServicesRun::OverlayHas(const std::string& control) {
    for (const auto& each : Platform().GetOverlay().Controls()) {
        if (each.name == control) return true;
    }
    return false;
}

void ServicesRun::TapOverlay(const std::string& control) {
    for (const auto& each : Platform().GetOverlay().Controls()) {
        if (each.name != control) continue;
        desktop::Overlay& overlay = Platform().GetOverlay();
        ASSERT_TRUE(overlay.Press(each.point));
        // Press and release fall in separate steps, so the app runs once with the control held
        // down.
        Frame();
        ASSERT_TRUE(overlay.Release(each.point));
        Frame();
        return;
    }
    FAIL() << "The overlay has no control " << control;
}

std::vector<std::string> ServicesRun::VisibleAds() {
    return Platform().VisibleAds();
}

bool ServicesRun::ShowsAd(const std::string& format) {
    const auto ads = VisibleAds();
    return std::ranges::find(ads, format) != ads.end();
}

std::vector<std::string> ServicesRun::GameControls() {
    engine::Engine::Get().Draw();  // lays out the present state
    std::vector<std::string> names;
    for (const auto& control : engine::ReachableControls()) names.push_back(control.name);
    return names;
}

void ServicesRun::TapGame(const std::string& control) {
    // Drawing first lays out the present state, so the points belong to what is on screen now.
    engine::Engine::Get().Draw();
    for (const auto& each : engine::ReachableControls()) {
        if (each.name != control) continue;
        engine::Input::FeedPress(each.point);
        Frame();
        engine::Input::FeedRelease(each.point);
        Frame();
        return;
    }
    FAIL() << "No control " << control << " can be tapped";
}

void ServicesRun::SetInBackground(bool background) {
    _app->SetInBackground(background);
}

std::string ServicesRun::Shot(const std::string& name) {
    std::string path = (folder / (name + ".png")).string();
    const engine::Picture picture = engine::Engine::Use<engine::Graphics>().Screenshot();
    // EXPECT is used because ASSERT can't return from a function with a result; the path comes
    // back even if the picture couldn't be written.
    EXPECT_FALSE(picture.Empty());
    EXPECT_TRUE(picture.SavePng(path));
    return path;
}
