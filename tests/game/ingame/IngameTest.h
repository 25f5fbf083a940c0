#pragma once

#include <string>

#include "game/box/GameController.h"
#include "game/box/Spawner.h"
#include "support/GameTest.h"

/// The game scene with its end-of-game screens, played through the pointer.
class IngameTest : public GameTest {
protected:
    /// A player who has seen the lessons and closed the rating once, in a game without ads.
    void StartGame();
    /// The same player, through the splash and the consent form, so that the ads run.
    void StartGameWithAds();

    Spawner& TheSpawner() { return *Spawner::Instance; }
    GameController& Game() { return *GameController::Instance; }
    /// An object held still across the fail line, so that the box fails three seconds later.
    DropObject& Block();
    /// Two objects of that level at world x, one falling onto the other from just above the floor of
    /// the glass or the pile, so that they merge within a second.
    void Pair(int level, float x);
    /// Blocks the line and waits for the revive popup.
    void FailToRevive();
    /// Waits until a tap could reach that control.
    bool WaitFor(const std::string& control, double seconds = 10);
    bool Shows(const std::string& text);
};
