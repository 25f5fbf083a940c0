#include "app/Application.h"

#include <charconv>
#include <stdexcept>

#include "desktop/overlay/Overlay.h"
#include "engine/core/Content.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "scenes/Scenes.h"
#include "scenes/Services.h"

namespace app {

namespace {

desktop::DesktopPlatform::Options PlatformOptions(const Options& options) {
    return {
        .dataDir = options.dataDir,
        .settings = platform::Settings::Load(options.settingsFile),
        .sandboxed = options.sandboxed,
    };
}

}  // namespace

Application::Application(const Options& options)
    : _platform(engine::Engine::Install<desktop::DesktopPlatform>(PlatformOptions(options))) {
    engine::Screen::Configure(options.width, options.height);
    engine::Random::Seed(options.seed);
    if (options.now) engine::WallClock::Set(*options.now);
    engine::LoadAllContent();
}

void Application::Start(const std::string& firstScene) {
    scenes::RegisterScenes();
    scenes::StartServices();
    engine::SceneManager::LoadSceneNow(firstScene);
}

void Application::Step(float seconds, bool draw) {
    // A set wall clock moves with the steps, also while the game sleeps, as a phone's does.
    engine::WallClock::Advance(seconds);
    // What the desktop shows above the game keeps its own time; a full-screen ad sends the game to
    // the background, as on a phone.
    _overlayHoldsPause = _platform.StepOverlay(seconds);
    FollowPause();
    _engine.Frame(seconds, draw);
    if (draw && _engine.IsPaused()) _engine.Draw();  // the overlay still moves on top of the still game
}

void Application::SetInBackground(bool inBackground) {
    // No release reaches a window in the background: what is held is let go where it was last seen.
    if (inBackground && _heldAt) Release(*_heldAt);
    _inBackground = inBackground;
    FollowPause();
}

void Application::FollowPause() {
    _engine.SetPaused(_inBackground || _overlayHoldsPause);
}

// The overlay lies above the game and has the first say over the pointer.
void Application::Press(engine::Vec2 point) {
    _heldAt = point;
    if (!_platform.GetOverlay().Press(point)) engine::Input::FeedPress(point);
}

void Application::Move(engine::Vec2 point) {
    if (_heldAt) _heldAt = point;
    if (!_platform.GetOverlay().Move(point)) engine::Input::FeedMove(point);
}

void Application::Release(engine::Vec2 point) {
    _heldAt.reset();
    if (!_platform.GetOverlay().Release(point)) engine::Input::FeedRelease(point);
}

void ParseSize(const std::string& text, Options& options) {
    const auto cross = text.find('x');
    int width = 0, height = 0;
    const auto read = [&](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc{} && end == part.data() + part.size();
    };
    const std::string_view all = text;
    if (cross == std::string::npos || !read(all.substr(0, cross), width) ||
        !read(all.substr(cross + 1), height)) {
        throw std::invalid_argument("The size must read WIDTHxHEIGHT, such as 540x960: " + text);
    }
    if (width < 240 || height < 240 || width > 8192 || height > 8192) {
        throw std::invalid_argument("A size from 240 to 8192 pixels each way is needed: " + text);
    }
    options.width = width;
    options.height = height;
}

}  // namespace app
