/*
 * Drives the pointer and checks when the held object follows it, drops or stays where it is. A
 * press starts a drag, moves steer the object at a limited speed, and a release hands it to the
 * spawner's box. The tests break that order in several ways: a press during the wait, an object
 * replaced in mid-drag, a release while input is off, and a game over.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Inspection.h"
#include "game/box/BoxTest.h"
#include "game/box/objects/DropBomb.h"

namespace {

class Aiming : public BoxTest {
protected:
    void SetUp() override { StartBox(); }
    engine::Vec2 Spawn() { return TheSpawner().SpawnPos(); }
    DropObject& Held() { return *TheSpawner().GetCurrent(); }
    /// Top-level objects: the held one, and any that was left behind by mistake.
    int LooseObjects() {
        int loose = 0;
        // Dropped objects are children of the spawner, so they are not among the scene's roots.
        // The count is 1 while one object is held, and 2 if a replaced one was left behind.
        for (engine::Node* root : engine::SceneManager::Roots()) loose += root->Get<DropObject>() != nullptr;
        return loose;
    }
};

TEST_F(Aiming, TheHeldObjectFollowsThePointerWithinTheWallsAtItsOwnSpeed) {
    PressAt(Spawn());
    ASSERT_TRUE(Input().IsDragging());
    MoveTo({50, Spawn().y});  // far beyond the right wall
    // The move takes one frame of 1/60 second, so from x = 0 the object gets 20 / 60 = 0.33 units.
    EXPECT_NEAR(Held().GetNode().Position().x, 20.f / 60, 1e-3f) << "20 units a second";
    game->Wait(1);
    // The wall is at 2.7, and the centre stops one radius short of it.
    EXPECT_NEAR(Held().GetNode().Position().x, 2.7f - Held().GetRadius(), 1e-4f);
    EXPECT_TRUE(Objects().empty());

    game->Release();
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_NEAR(Objects()[0]->GetNode().Position().x, 2.7f - Objects()[0]->GetRadius(), 0.05f);
}

TEST_F(Aiming, APointerHeldThroughTheWaitTakesTheNextObject) {
    PressAt(Spawn());
    game->Frame();
    game->Release();
    ASSERT_EQ(Objects().size(), 1u);
    PressAt(Spawn());
    // Half of the two-second wait has passed, so the press has nothing to take yet. After 2.2
    // seconds the next object is there, and the drag begins without a new press.
    game->Wait(1);
    EXPECT_FALSE(Input().IsDragging());
    game->Wait(1.2);
    EXPECT_TRUE(Input().IsDragging());
    game->Release();
    EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(Aiming, AHeldObjectReplacedInMidDragIsNotDroppedAndLeavesNothingBehind) {
    PressAt(Spawn());
    game->Frame();
    // The reference turns false once the object is destroyed, so it can be tested safely after the
    // bomb has taken its place.
    engine::Ref<DropObject> first = Held();
    TheSpawner().DropBomb();
    game->Frame();
    game->Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(LooseObjects(), 1);
    game->Release();  // what drops is what is held now: the bomb
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(Objects()[0]->GetNode().Get<DropBomb>());
}

TEST_F(Aiming, AReleaseMissedWhileInputWasOffDropsNothingAndStrandsNothing) {
    PressAt(Spawn());
    game->Frame();
    Input().EnableMove(false);
    game->Release();
    game->Frame();
    // The release went unseen, so a drag remembered from before would now either follow the
    // pointer or drop the object.
    Input().EnableMove(true);
    game->Wait(1);
    EXPECT_FALSE(Input().IsDragging());
    EXPECT_TRUE(Objects().empty());
    ASSERT_TRUE(TheSpawner().GetCurrent());
    EXPECT_EQ(LooseObjects(), 1);

    PressAt(Spawn());  // and the next press takes it again
    game->Frame();
    game->Release();
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Aiming, GameOverFreezesTheHeldObjectUntilARevive) {
    PressAt(Spawn());
    game->Frame();
    GameController::OnGameOver.Raise();
    MoveTo({-50, Spawn().y});
    game->Wait(0.5);
    game->Release();
    EXPECT_TRUE(Objects().empty());
    // Neither the move nor the release after the game over may reach the object, so it is still at
    // the spawn's x of 0.
    EXPECT_NEAR(Held().GetNode().Position().x, 0, 1e-4f);
    GameController::OnRevive.Raise();
    PressAt(Spawn());
    game->Frame();
    game->Release();
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Aiming, ThePressOfAButtonNeverTakesTheHeldObject) {
    // The box alone has no buttons, so this test replaces it with the whole screen.
    StartAt("Game");
    game->Wait(1);
    std::optional<engine::Vec2> button;
    for (const auto& control : engine::ReachableControls()) {
        if (control.name == "SettingPopupIngame.Open") button = control.point;
    }
    ASSERT_TRUE(button);
    // Controls and pointer count y from opposite edges: on a screen 1000 high, a control at y =
    // 100 is pressed at 900.
    game->Press({button->x, float(engine::Screen::Height()) - button->y});
    game->Wait(0.5);
    EXPECT_FALSE(Input().IsDragging());
    game->Release();
    game->Wait(0.5);
    EXPECT_TRUE(Objects().empty());
}

}  // namespace
