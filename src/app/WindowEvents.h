#pragma once

namespace app {

class Application;

/// Hands the events waiting on the window to the game: the pointer, the wheel, the keyboard, and
/// minimising and restoring as going to the background and coming back.
class WindowEvents {
public:
    explicit WindowEvents(Application& game) : _game(game) {}

    /// Returns false once the player has closed the window, or the program was asked to end (SIGINT
    /// and SIGTERM come as the same event).
    bool Handle();

private:
    void Minimise();

    Application& _game;
    /// A press was held when the window was minimised, and its release never came. SDL missed it too,
    /// so it takes the next press for the old one and passes on only that press's release.
    bool _pressOwed = false;
};

}  // namespace app
