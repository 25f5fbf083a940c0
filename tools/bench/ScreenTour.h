#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "playtest/Driver.h"

namespace bench {

/// Walks the real game through its screens by the pointer, as a player would, and times each frame
/// of the way. Frames are drawn and waited for while `drawing` is on; otherwise only the first frame
/// of each new screen is drawn, so that its pictures are loaded all the same.
class ScreenTour {
public:
    ScreenTour(const std::string& dataDir, int width, int height);

    /// "Boot" runs the splash with consent and ads; "Home" starts without them. Draws the game's
    /// first frame, which is the start's to account for rather than a screen's.
    void Start(const std::string& scene);
    /// From the splash to a clear home screen: consent accepted, ads and greetings closed.
    void ReachHome();
    /// Every popup of home, a game with its popups, and back home.
    void VisitEveryScreen();
    /// From home into a new game, or from a game back home.
    void ChangeScene();

    /// The slowest frame so far, in seconds.
    double SlowestFrame() const { return _slowest; }
    /// The tap that led to it and the scene it was in, for whoever looks into it.
    const std::string& SlowestAfter() const { return _slowestAfter; }
    void ForgetSlowest() {
        _slowest = 0;
        over.clear();
    }
    /// Every frame slower than `bound` seconds, with what it came after, for whoever looks into it.
    struct Slow {
        double seconds;
        std::string after;
    };
    double bound = 1e9;
    std::vector<Slow> over;
    bool drawing = true;

private:
    /// What went wrong, with where the tour stood.
    std::runtime_error Lost(const std::string& what);
    void Frame(bool draw);
    void Wait(double seconds);
    bool WaitFor(const std::string& control, double seconds = 10);
    bool WaitForScene(const std::string& scene);
    void Tap(const std::string& control);
    bool TapIf(const std::string& control);
    /// Closes whatever covers the screen that the tour is after: consent, ads, sheets, greetings.
    void Dismiss();
    std::optional<engine::Vec2> Locate(const std::string& control);
    void OpenAndClose(const std::string& opener, const std::string& closer);
    void ToGame();
    void ToHome();

    playtest::Driver _driver;
    int _width, _height;
    double _slowest = 0;
    std::string _lastTap = "the start", _slowestAfter;
    bool _freshScreen = false;  ///< The next frame is the first of a new scene.
};

}  // namespace bench
