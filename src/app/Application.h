#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/DesktopPlatform.h"
#include "engine/Engine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace app {

struct Options {
    std::string dataDir;       ///< Empty: the user's data folder, where a fault doesn't stop the game.
    std::string settingsFile;  ///< Laid over the shipped settings.
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    std::optional<engine::DateTime> now;  ///< Set: the wall clock starts here and moves with the steps.
    bool sandboxed = false;               ///< Opens no URL and reaches no host beyond loopback.
};

/// The game on the desktop platform, without a window or a clock of its own: the real program, the
/// tools and the tests all feed it time and input. Ending it quits the game.
class Application {
public:
    /// Throws if the content, the settings or a data folder that was named can't be used.
    explicit Application(const Options& options);

    /// Starts the services and loads the first scene.
    void Start(const std::string& firstScene);
    /// One frame of the overlay and, unless the app is paused, of the game.
    void Step(float seconds, bool draw);
    void SetInBackground(bool inBackground);
    bool InBackground() const { return _inBackground; }

    // The pointer, in screen pixels from the bottom left. The overlay has the first say.
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release(engine::Vec2 point);
    bool HoldsPointer() const { return _heldAt.has_value(); }

    desktop::DesktopPlatform& Platform() { return _platform; }

private:
    void FollowPause();

    engine::Engine _engine;
    desktop::DesktopPlatform& _platform;
    bool _inBackground = false;
    bool _overlayHoldsPause = false;
    std::optional<engine::Vec2> _heldAt;  ///< Where the held pointer was last seen.
};

/// Reads "540x960". Throws `std::invalid_argument` for anything else, or for a size that can't be played.
void ParseSize(const std::string& text, Options& options);

}  // namespace app
