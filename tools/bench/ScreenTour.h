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
    /// Every popup of home, a game with its popups, and back home. Throws when a screen it means to
    /// visit can't be reached.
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

    /// Follows the peak resident size frame by frame, which costs a read of the process's status each.
    bool watchPeak = false;
    /// With `watchPeak`, names on standard error every rise of the peak by a megabyte or more.
    bool tracePeak = false;
    /// What the peak resident size came after, with `watchPeak`.
    const std::string& PeakAfter() const { return _peakAfter; }

private:
    /// What went wrong, with where the tour stood.
    std::runtime_error Lost(const std::string& what);
    void Frame(bool draw);
    void WatchPeak(const std::string& after);
    void Wait(double seconds);
    bool WaitFor(const std::string& control, double seconds = 10);
    /// The desktop's own controls: ads, sheets.
    bool Overlays(const std::string& control);
    bool WaitForOverlay(const std::string& control, double seconds);
    bool WaitForScene(const std::string& scene);
    void Tap(const std::string& control);
    bool TapIf(const std::string& control);
    /// Waits for the control, taps it and lets the screen settle; throws when it never comes.
    void TapWhenThere(const std::string& control, double settle = 0.6);
    /// Closes whatever covers the screen that the tour is after: consent, ads, sheets, greetings.
    void Dismiss();
    std::optional<engine::Vec2> Locate(const std::string& control);
    void OpenAndClose(const std::string& opener, const std::string& closer);
    /// A press in the middle of the box, as a player drops the held object.
    void TouchBox();
    /// Puts a landed object of that level into the box, at a world position.
    void Place(int level, engine::Vec2 world);
    /// Closes the rating and the day's reward, whichever come, until home is clear.
    void Greetings();
    /// Waits for home after a tap that leads there, and clears it of what greets the player; throws
    /// with `lost` when home never comes.
    void ArriveHome(const std::string& lost);
    void ToGame();
    void ToHome();
    /// The game's own screens: its objects circle, a booster for an ad, the top level's reward, the
    /// revive, the results and their share sheet, and home again from there.
    void VisitGame();
    void VisitHome();

    playtest::Driver _driver;
    int _width, _height;
    double _slowest = 0;
    std::string _lastTap = "the start", _slowestAfter;
    long _peakKilobytes = 0, _tracedKilobytes = 0;
    int _framesSinceTap = 0;
    std::string _peakAfter;
    bool _freshScreen = false;  ///< The next frame is the first of a new scene.
};

}  // namespace bench
