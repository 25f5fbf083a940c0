#include "playtest/Driver.h"

#include <algorithm>
#include <chrono>

#include "desktop/overlay/Overlay.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "game/box/BoxInspection.h"
#include "game/box/Spawner.h"

namespace playtest {

namespace {

constexpr float kFrame = 1.f / 60;

/// A playtest never plays in the player's own folder, which an empty one would stand for.
app::Options Sandboxed(app::Options options) {
    if (options.dataDir.empty())
        throw std::invalid_argument("A playtest needs a data folder of its own (--data-dir)");
    options.sandboxed = true;
    return options;
}

/// Without a date of its own the wall clock starts at the real time; either way it then moves only
/// with the frames, so that a scripted wait lets a capping or a countdown pass.
app::Options OnItsOwnClock(app::Options options) {
    if (!options.now) {
        const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        options.now = engine::DateTime::FromUnix(sinceEpoch.count());
    }
    return options;
}

/// "Name#2" is the third control of that name.
std::pair<std::string, int> SplitIndex(const std::string& control) {
    const auto hash = control.rfind('#');
    if (hash == std::string::npos) return {control, 0};
    try {
        return {control.substr(0, hash), std::stoi(control.substr(hash + 1))};
    } catch (const std::exception&) {
        return {control, 0};
    }
}

/// The driver speaks in pixels from the top left, as a screenshot reads; the game counts from the
/// bottom left. The same flip turns either into the other.
engine::Vec2 FromTop(engine::Vec2 point) {
    return {point.x, float(engine::Screen::Height()) - point.y};
}

}  // namespace

Driver::Driver(app::Options options) : _app(OnItsOwnClock(Sandboxed(std::move(options)))) {}

void Driver::Start(const std::string& scene) {
    _app.Start(scene);
    Frame();
}

void Driver::Frame() {
    _app.Step(kFrame, false);
}

void Driver::Wait(double seconds) {
    for (double waited = 0; waited < seconds - 1e-6; waited += kFrame) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& holds, double seconds) {
    for (double waited = 0; !holds(); waited += kFrame) {
        if (waited >= seconds) return false;
        Frame();
    }
    return true;
}

void Driver::Press(engine::Vec2 point) {
    _pointer = point;
    _app.Press(FromTop(point));
    Frame();
}

void Driver::Move(engine::Vec2 point) {
    _pointer = point;
    _app.Move(FromTop(point));
    Frame();
}

void Driver::Release() {
    _app.Release(FromTop(_pointer));
    Frame();
}

void Driver::Type(const std::string& text) {
    engine::Input::FeedText(text);
    Frame();
}

void Driver::PressKey(const std::string& name) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"Backspace", engine::Key::Backspace}, {"Delete", engine::Key::Delete}, {"Enter", engine::Key::Enter},
        {"Escape", engine::Key::Escape},       {"Left", engine::Key::Left},     {"Right", engine::Key::Right},
        {"Home", engine::Key::Home},           {"End", engine::Key::End},
    };
    const auto found =
        std::find_if(std::begin(keys), std::end(keys), [&](const auto& key) { return name == key.first; });
    if (found == std::end(keys)) throw Refused("There is no key called " + name);
    engine::Input::FeedKey(found->second);
    Frame();
}

std::vector<Driver::Target> Driver::Targets() {
    engine::Canvas::ForceUpdateCanvases();  // lays out the present state, without drawing it
    const desktop::Overlay& overlay = _app.Platform().GetOverlay();
    std::vector<Target> targets;
    for (const desktop::OverlayControl& control : overlay.Controls()) {
        targets.push_back({control.name, FromTop(control.point)});
    }
    for (const engine::ControlInfo& control : engine::ReachableControls()) {
        if (!overlay.Covers(control.point)) targets.push_back({control.name, FromTop(control.point)});
    }
    return targets;
}

std::optional<engine::Vec2> Driver::Locate(const std::string& control) {
    const auto [name, index] = SplitIndex(control);
    int seen = 0;
    for (const Target& target : Targets()) {
        if (target.name == name && seen++ == index) return target.screenPoint;
    }
    return std::nullopt;
}

bool Driver::CanTap(const std::string& control) {
    return Locate(control).has_value();
}

void Driver::Tap(const std::string& control) {
    const auto point = Locate(control);
    if (!point) throw Refused("No control " + control + " can be tapped now");
    Press(*point);
    Release();
}

std::vector<std::string> Driver::Controls() {
    std::vector<std::string> names;
    for (const Target& target : Targets()) names.push_back(target.name);
    return names;
}

std::vector<std::string> Driver::Texts() {
    engine::Canvas::ForceUpdateCanvases();
    const desktop::Overlay& overlay = _app.Platform().GetOverlay();
    std::vector<std::string> texts = overlay.Texts();
    // A full-screen ad hides the game's own texts; a sheet leaves them in view.
    for (const std::string& ad : Ads()) {
        if (ad == "interstitial" || ad == "rewarded" || ad == "app_open") return texts;
    }
    for (std::string& text : engine::VisibleTexts()) texts.push_back(std::move(text));
    return texts;
}

// Through the pointer, as a player drops: a press in the middle of the box takes the held object, the
// object follows the pointer to x, and the release lets it go.
void Driver::Drop(float worldX) {
    if (!WaitUntil(BoxInspection::CanDrop, 5)) throw Refused("No object can be taken within 5 s");
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) throw Refused("There is no camera to aim through");
    const engine::Vec2 middle = camera->WorldToScreen({0, camera->View().Center().y});
    const engine::Vec2 aim = camera->WorldToScreen({worldX, camera->View().Center().y});
    Press(FromTop(middle));
    Move(FromTop(aim));
    // The held object follows the pointer at its drag speed: let go once it has come to a stop.
    const auto heldX = [] {
        const auto held = Spawner::Instance ? Spawner::Instance->GetCurrent() : nullptr;
        return held ? held->GetNode().Position().x : 0.f;
    };
    float last = heldX() + 1;
    WaitUntil([&] { return std::exchange(last, heldX()) == last; }, 2);
    Release();
    if (BoxInspection::CanDrop()) throw Refused("The press was taken by something on the screen");
}

void Driver::Place(int level, engine::Vec2 world) {
    try {
        BoxInspection::Place(level, world);
    } catch (const std::exception& error) {
        throw Refused(error.what());
    }
    Frame();
}

void Driver::SetAdsFill(bool fill) {
    _app.Platform().SetAdsFill(fill);
}

std::vector<std::string> Driver::Ads() {
    return _app.Platform().VisibleAds();
}

void Driver::Shot(const std::string& file) {
    const engine::Picture picture = engine::Engine::Use<engine::Graphics>().Screenshot();
    if (picture.Empty() || !picture.SavePng(file)) throw Refused("Can't write the picture to " + file);
}

}  // namespace playtest
