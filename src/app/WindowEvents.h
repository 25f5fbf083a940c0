#pragma once

namespace app {

class Application;

/// Hands the events waiting on the window to the game: the pointer, the wheel, the keyboard, and
/// minimising and restoring as going to the background and coming back. Returns false once the player
/// has closed the window, or the program was asked to end (SIGINT and SIGTERM come as the same event).
bool HandleWindowEvents(Application& game);

}  // namespace app
