#include "ScreenTour.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "Memory.h"
#include "desktop/overlay/Overlay.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "game/box/BoxInspection.h"
#include "game/foundation/SceneNames.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

namespace bench {
namespace {

constexpr float kStep = 1.f / 60;
constexpr int kLookEvery = 6;
/// A rewarded ad pays once it has been watched this long.
constexpr double kRewardedAd = 5.1;
constexpr int kTopLevel = 11;
/// Longer than the wheel's rest between free spins, in seconds.
constexpr double kWheelRest = 3 * 3600;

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
    ++_framesSinceTap;
    if (watchPeak) WatchPeak(_lastTap + " in " + before);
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

void ScreenTour::WatchPeak(const std::string& after) {
    constexpr long kTraceStep = 1024;
    const long peak = StatusKilobytes("VmHWM");
    if (peak <= _peakKilobytes) return;
    _peakKilobytes = peak;
    _peakAfter = after;
    if (tracePeak && peak >= _tracedKilobytes + kTraceStep) {
        std::fprintf(stderr, "memory: peak %.1f MB, %d frames after %s\n", double(peak) / 1024,
                     _framesSinceTap, after.c_str());
        _tracedKilobytes = peak;
    }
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

bool ScreenTour::Overlays(const std::string& control) {
    for (const desktop::OverlayControl& shown : _driver.App().Platform().GetOverlay().Controls()) {
        if (shown.name == control) return true;
    }
    return false;
}

bool ScreenTour::WaitForOverlay(const std::string& control, double seconds) {
    for (double waited = 0; !Overlays(control); waited += kStep) {
        if (waited >= seconds) return false;
        Frame(drawing);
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

// One walk of the screen, for a look is dearer than a frame. "Name#1" is the second of that name.
std::optional<engine::Vec2> ScreenTour::Locate(const std::string& control) {
    const auto hash = control.rfind('#');
    const std::string name = control.substr(0, hash);
    const int index = hash == std::string::npos ? 0 : std::stoi(control.substr(hash + 1));
    engine::Canvas::ForceUpdateCanvases();
    const desktop::Overlay& overlay = _driver.App().Platform().GetOverlay();
    int seen = 0;
    for (const engine::ControlInfo& info : engine::ReachableControls()) {
        if (info.name == name && !overlay.Covers(info.point) && seen++ == index) return info.point;
    }
    return std::nullopt;
}

// Through the pointer road, the press and the release in frames of their own, both drawn and timed:
// the release is where a popup is built or a scene change begins.
void ScreenTour::Tap(const std::string& control) {
    const auto point = Locate(control);
    if (!point) throw Lost("The tour can't reach " + control);
    _lastTap = control;
    _framesSinceTap = 0;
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

void ScreenTour::TapWhenThere(const std::string& control, double settle) {
    if (!WaitFor(control, 3)) throw Lost("The tour can't reach " + control);
    Tap(control);
    Wait(settle);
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

void ScreenTour::TouchBox() {
    const engine::Vec2 box{float(_width) / 2, float(_height) * 2 / 3};
    _lastTap = "the box";
    _framesSinceTap = 0;
    _driver.App().Press(box);
    Frame(drawing);
    _driver.App().Release(box);
    Frame(drawing);
}

void ScreenTour::Greetings() {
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
        TouchBox();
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
    ArriveHome("The tour never came home");
}

void ScreenTour::ArriveHome(const std::string& lost) {
    if (!WaitForScene(kHomeScene)) throw Lost(lost);
    Wait(0.5);
    Dismiss();
    Greetings();
}

void ScreenTour::ChangeScene() {
    if (engine::SceneManager::ActiveSceneName() == kGameScene) {
        ToHome();
    } else {
        ToGame();
    }
}

void ScreenTour::Place(int level, engine::Vec2 world) {
    _lastTap = "placing a level " + std::to_string(level);
    _framesSinceTap = 0;
    BoxInspection::Place(level, world);
    Frame(drawing);
}

void ScreenTour::VisitGame() {
    OpenAndClose("TargetCircle.Open", "TargetCircle.ClosePopup");

    // The dice is used up first; once there is none, a tap offers it for a rewarded ad, which pays once
    // watched to its end. Without ads, as from a start at home, it pays at once.
    const auto dice = [] {
        return GameManager::Instance ? GameManager::Instance->userData.randomDestroyCount : 0;
    };
    for (int tap = 0; tap < 3 && dice() > 0; ++tap) TapWhenThere("HelperManager.GetRandomDestroy");
    if (dice() > 0) throw Lost("The dice is never used up");
    TapWhenThere("HelperManager.GetRandomDestroy", 0.1);
    if (Overlays("Ad.Close")) {
        Wait(kRewardedAd);
        Dismiss();
    }
    Wait(0.6);

    // Two of the top level, one dropped onto the other, pay the top level's reward and empty the box.
    Place(kTopLevel, {0, -1.5f});
    Place(kTopLevel, {0.2f, 2.5f});
    if (!WaitFor("UnlockMaxPopup.ClosePopup", 5)) throw Lost("The top level's reward never came");
    Wait(0.5);
    TapWhenThere("UnlockMaxPopup.ClosePopup", 1);

    // A pile past the line of neighbours that never match: the revive, which counts down to the
    // results, with the rating over them now and then.
    static const int kRows[][3] = {{8, 6, 9}, {5, 7, 4}, {6, 8, 5}, {7, 3, 6},
                                   {4, 5, 7}, {8, 6, 9}, {5, 7, 4}};
    float y = -2;
    for (const auto& row : kRows) {
        for (int column = 0; column < 3; ++column) Place(row[column], {1.8f * float(column - 1), y});
        y += 1.4f;
    }
    if (!WaitFor("RevivePopup.GetBomb", 8)) throw Lost("The full box never offered a revive");
    for (double waited = 0; !Locate("PlayResult.ShareHightScore"); waited += kLookEvery * kStep) {
        if (waited >= 10) throw Lost("The results never came");
        TapIf("RateManager.HidePopup");
        Dismiss();
        for (int frame = 0; frame < kLookEvery; ++frame) Frame(drawing);
    }
    Wait(0.5);
    Tap("PlayResult.ShareHightScore");
    if (!WaitForOverlay("Sheet.Close", 3)) throw Lost("The share sheet never came");
    Wait(0.3);
    Dismiss();
    TapWhenThere("ShareScore.ClosePopup");

    // A newcomer's results lead home by a button of their own.
    if (!WaitFor("PlayResult.ReturnHome", 1)) {
        Tap("PlayResult.OnFirstHome");
    } else {
        Tap("PlayResult.ReturnHome");
    }
    ArriveHome("The results never led home");
}

void ScreenTour::VisitHome() {
    TapWhenThere("SettingPopup.Open");
    TapWhenThere("PrivacyPopup.OpenPopup");
    TapWhenThere("PrivacyPopup.OnAcceptPrivacy");
    TapWhenThere("SettingPopup.ClosePopup");

    // The wheel's spin is free again some hours after the last; in between it turns for a rewarded ad,
    // which a start at home goes without. The tour comes back once the spin is free.
    if (platform::Store().HasKey(DailySpinPopup::kLastSpinKey)) engine::WallClock::Advance(kWheelRest);
    TapWhenThere("DailySpinPopup.OpenPopup", 0.5);
    TapWhenThere("DailySpinPopup.Spin", 0.1);
    if (!WaitFor("SpinRewardPopup.Skip", 20)) throw Lost("The wheel's prize never came");
    Wait(0.5);
    TapWhenThere("SpinRewardPopup.Skip", 1);
    TapWhenThere("DailySpinPopup.ClosePopup");
    Dismiss();

    TapWhenThere("ShopController.OpenPopup", 1);
    // The second theme: the wallet's offer of more coins while it falls short, and once it holds
    // enough, a purchase that changes the box's pictures.
    TapWhenThere("ShopObjectItem.OnClick#1");
    if (Locate("PopupCoinAds.ClosePopup")) TapWhenThere("PopupCoinAds.ClosePopup");
    TapWhenThere("ShopController.OpenSpecialView", 1);
    // A priced pack is granted at once, with the reward's popup.
    TapWhenThere("ShopIAPItem.OnClick#1");
    TapWhenThere("ShopIAPRewardPopup.ClosePopup");
    TapWhenThere("ShopController.ClosePopup");

    TapWhenThere("RankingPopup.OpenPopup", 1);
    TapWhenThere("FlagPopup.OpenPopup");
    TapWhenThere("FlagPopup.ClosePopup");
    TapWhenThere("RankingPopup.ClosePopup");
}

// A game first: on a first visit home leads only there. A dropped object leaves it waiting at home,
// for the new-game popup, and the new game is played to its end.
void ScreenTour::VisitEveryScreen() {
    ToGame();
    Wait(1);
    TouchBox();
    Wait(0.5);
    ToHome();
    if (!WaitFor("NewGamePopup.OpenPopup", 1)) throw Lost("No game waits to be continued");
    ToGame();
    Wait(1);
    VisitGame();
    VisitHome();
}

}  // namespace bench
