#pragma once

#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/Spawner.h"
#include "support/GameTest.h"

/// The box without its screen: camera, jar, spawner, controller and input, with the world running
/// from the first frame. `StartAt("Game")` gives the whole game screen instead.
class BoxTest : public GameTest {
protected:
    void StartBox();

    Spawner& TheSpawner() { return *Spawner::Instance; }
    GameController& Game() { return *GameController::Instance; }
    InputController& Input() { return *InputController::Instance; }

    DropObject& Place(int level, engine::Vec2 at) { return TheSpawner().Place(level, at); }
    Spawner::Objects Objects() { return TheSpawner().GetObjects(); }
    /// The levels in the box, in the order of the spawner's children.
    std::vector<int> Levels();
    /// The inside of the glass, in the world.
    engine::Rect Inside();
    float Floor() { return Inside().min.y; }

    /// Pointer helpers in world coordinates.
    engine::Vec2 ScreenOf(engine::Vec2 world);
    void PressAt(engine::Vec2 world) { game->Press(ScreenOf(world)); }
    void MoveTo(engine::Vec2 world) { game->Move(ScreenOf(world)); }
};
