#include "ScreenTour.h"

#include <chrono>
#include <stdexcept>

#include "desktop/overlay/Overlay.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "game/foundation/SceneNames.h"

namespace bench {
namespace {

constexpr float kStep = 1.f / 60;
constexpr int kLookEvery = 6;

app::Options TourOptions(const std::string& dataDir, int width, int height) {
    app::Options options;
    options.dataDir = dataDir;
    options.width = width;
    options.height = height;
    options.seed = 7;
    options.now = engine::DateTime::Parse("2030-05-10T09:00:00");
    return options;
}

}  // namespace

std::runtime_error ScreenTour::Lost(const std::string& what) {
    std::string reachable;
    for (const std::string& control : _driver.Controls()) reachable += " " + control;
    return std::runtime_error(what + " in " + engine::SceneManager::ActiveSceneName() +
                              "; reachable:" + reachable);
}

ScreenTour::ScreenTour(const std::string& dataDir, int width, int height)
    : _driver(TourOptions(dataDir, width, height)), _width(width), _height(height) {}

void ScreenTour::Start(const std::string& scene) {
    _driver.Start(scene);
    _freshScreen = true;
    Frame(true);
}

void ScreenTour::Frame(bool draw) {
    // A copy: the name changes with the scene.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string before = engine::SceneManager::ActiveSceneName();
    draw = draw || _freshScreen;
    const auto start = std::chrono::steady_clock::now();
    _driver.App().Step(kStep, draw);
    if (draw) engine::Engine::Use<engine::Graphics>().WaitUntilDrawn();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (draw) {
        const std::string after = _lastTap + " in " + before;
        if (took.count() > _slowest) {
            _slowest = took.count();
            _slowestAfter = after;
        }
        if (took.count() > bound) over.push_back({took.count(), after});
    }
    _freshScreen = draw ? engine::SceneManager::ActiveSceneName() != before
                        : _freshScreen || engine::SceneManager::ActiveSceneName() != before;
}

void ScreenTour::Wait(double seconds) {
    for (double waited = 0; waited < seconds - 1e-6; waited += kStep) Frame(drawing);
}

// Looking for a control lays out and walks the whole screen, dearer than a frame: look every few.
bool ScreenTour::WaitFor(const std::string& control, double seconds) {
    for (double waited = 0; !Locate(control); waited += kLookEvery * kStep) {
        if (waited >= seconds) return false;
        for (int frame = 0; frame < kLookEvery; ++frame) Frame(drawing);
    }
    return true;
}

bool ScreenTour::WaitForScene(const std::string& scene) {
    for (double waited = 0; engine::SceneManager::ActiveSceneName() != scene; waited += kLookEvery * kStep) {
        if (waited >= 20) return false;
        Dismiss();
        for (int frame = 0; frame < kLookEvery && engine::SceneManager::ActiveSceneName() != scene; ++frame)
            Frame(drawing);
    }
    return true;
}

// One walk of the screen, for a look is dearer than a frame.
std::optional<engine::Vec2> ScreenTour::Locate(const std::string& control) {
    engine::Canvas::ForceUpdateCanvases();
    const desktop::Overlay& overlay = _driver.App().Platform().GetOverlay();
    for (const engine::ControlInfo& info : engine::ReachableControls()) {
        if (info.name == control && !overlay.Covers(info.point)) return info.point;
    }
    return std::nullopt;
}

// Through the pointer road, the press and the release in frames of their own, both drawn and timed:
// the release is where a popup is built or a scene change begins.
void ScreenTour::Tap(const std::string& control) {
    const auto point = Locate(control);
    if (!point) throw Lost("The tour can't reach " + control);
    _lastTap = control;
    _driver.App().Press(*point);
    Frame(drawing);
    _driver.App().Release(*point);
    Frame(drawing);
}

bool ScreenTour::TapIf(const std::string& control) {
    if (!Locate(control)) return false;
    Tap(control);
    Wait(0.6);
    return true;
}

// The desktop's own controls lie above the game and need no walk of the screen to be found.
void ScreenTour::Dismiss() {
    for (int round = 0; round < 3; ++round) {
        std::optional<std::string> closer;
        for (const desktop::OverlayControl& control : _driver.App().Platform().GetOverlay().Controls()) {
            if (control.name == "Consent.Accept" || control.name == "Ad.Close" ||
                control.name == "Sheet.Close")
                closer = control.name;
        }
        if (!closer) return;
        _driver.Tap(*closer);
    }
}

void ScreenTour::ReachHome() {
    if (!WaitForScene(kHomeScene)) throw Lost("The tour never reached home");
    Wait(1.5);
    for (const char* greeting : {"RateManager.HidePopup", "DailyRewardManager.ClosePopup"}) {
        Dismiss();
        TapIf(greeting);
    }
    Dismiss();
}

void ScreenTour::OpenAndClose(const std::string& opener, const std::string& closer) {
    if (!WaitFor(opener, 3)) throw Lost("The tour can't open " + opener);
    Tap(opener);
    if (!WaitFor(closer, 3)) throw Lost("The tour can't close " + closer);
    Wait(0.5);
    Tap(closer);
    Wait(0.6);
}

void ScreenTour::ToGame() {
    Dismiss();
    if (Locate("HomeController.NewGame")) {
        Tap("HomeController.NewGame");
    } else {
        OpenAndClose("NewGamePopup.OpenPopup", "NewGamePopup.OnNewGame");
    }
    if (!WaitForScene(kGameScene)) throw Lost("The tour never reached a game");
    // The first game's lesson asks for a touch of the box before anything else is reachable.
    if (!WaitFor("SettingPopupIngame.Open", 1.5)) {
        const engine::Vec2 box{float(_width) / 2, float(_height) * 2 / 3};
        _driver.App().Press(box);
        Frame(drawing);
        _driver.App().Release(box);
        Wait(0.5);
    }
    if (!WaitFor("SettingPopupIngame.Open", 5)) throw Lost("The game's pause is out of reach");
}

void ScreenTour::ToHome() {
    Dismiss();
    Tap("SettingPopupIngame.Open");
    if (!WaitFor("SettingPopupIngame.ReturnHome", 3)) throw Lost("The pause popup never came");
    Wait(0.3);
    Tap("SettingPopupIngame.ReturnHome");
    if (!WaitForScene(kHomeScene)) throw Lost("The tour never came home");
    Wait(0.5);
    Dismiss();
    // Greetings come now and then: the rating, the day's reward.
    for (int round = 0; round < 4 && !Locate("HomeController.NewGame") && !Locate("NewGamePopup.OpenPopup");
         ++round) {
        TapIf("RateManager.HidePopup");
        TapIf("DailyRewardManager.ClosePopup");
        Dismiss();
        Wait(0.5);
    }
    if (!WaitFor("HomeController.NewGame", 5) && !WaitFor("NewGamePopup.OpenPopup", 1))
        throw Lost("Home is out of reach");
}

void ScreenTour::ChangeScene() {
    if (engine::SceneManager::ActiveSceneName() == kGameScene) {
        ToHome();
    } else {
        ToGame();
    }
}

// A game first: on a first visit home leads only there.
void ScreenTour::VisitEveryScreen() {
    ToGame();
    Wait(1);
    OpenAndClose("TargetCircle.Open", "TargetCircle.ClosePopup");
    ToHome();
    OpenAndClose("SettingPopup.Open", "SettingPopup.ClosePopup");
    OpenAndClose("DailySpinPopup.OpenPopup", "DailySpinPopup.ClosePopup");
    Tap("ShopController.OpenPopup");
    Wait(1);
    TapIf("ShopController.OpenSpecialView");
    if (!WaitFor("ShopController.ClosePopup", 3)) throw Lost("The shop can't be closed");
    Tap("ShopController.ClosePopup");
    Wait(0.6);
    Tap("RankingPopup.OpenPopup");
    Wait(1);
    if (TapIf("FlagPopup.OpenPopup")) TapIf("FlagPopup.ClosePopup");
    TapIf("RankingPopup.ClosePopup");
}

}  // namespace bench
