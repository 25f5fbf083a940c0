#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"

namespace playtest {

/// What was asked can't be done now: the control is covered, nothing is held.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a display, on a clock that moves only when told to.
/// Points are pixels from the top left.
class Driver {
public:
    /// Throws `std::invalid_argument` without a data folder: it never plays in the player's.
    explicit Driver(app::Options options);

    /// Any scene but the boot scene starts without the splash, and so without consent and ads.
    void Start(const std::string& scene);
    app::Application& App() { return _app; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until `holds`, for that long at most. Returns whether it came to hold.
    bool WaitUntil(const std::function<bool()>& holds, double seconds = 10);

    /// "Name", or "Name#2" for the third of that name.
    void Tap(const std::string& control);
    bool CanTap(const std::string& control);
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    void Type(const std::string& text);
    void PressKey(const std::string& name);

    /// Waits for a held object, aims it at world x and lets go. Refused if none comes within 5 s.
    void Drop(float worldX);
    /// Set-up only: puts a landed object of that level into the box, at a world position.
    void Place(int level, engine::Vec2 world);
    /// Whether ad loads succeed from now on.
    void SetAdsFill(bool fill);

    /// What a tap would reach now.
    std::vector<std::string> Controls();
    std::vector<std::string> Texts();
    std::vector<std::string> Ads();
    void Shot(const std::string& file);

private:
    struct Target {
        std::string name;
        engine::Vec2 screenPoint;
    };

    std::vector<Target> Targets();
    std::optional<engine::Vec2> Locate(const std::string& control);

    app::Application _app;
    engine::Vec2 _pointer{0};
};

}  // namespace playtest
