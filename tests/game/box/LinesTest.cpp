/*
 * Checks the timing of the fail line: when the warning starts and ends, when a blocked line fails
 * the game, and how a revive starts the count again. `Block` puts a motionless object across the
 * line, and the fixture counts the OnFail events. The waits fall just before and just after each
 * limit.
 */
#include "engine/core/SceneManager.h"
#include "game/box/BoxTest.h"
#include "game/box/Lines.h"

namespace {

class FailLine : public BoxTest {
protected:
    void SetUp() override {
        StartBox();
        GameController::OnFail.Subscribe(&Game(), [this] { ++fails; });
    }
    BoundCheck& Line() { return *engine::SceneManager::Find<BoundCheck>(); }
    /// An object held still across the fail line and the warning's line below it.
    DropObject& Block() {
        const engine::Vec2 alert = engine::SceneManager::Find<AlertCheck>()->GetNode().Position();
        // Halfway between the two lines, an object of level 6 is large enough to touch both.
        // Without physics it stays there and does not fall clear.
        DropObject& object = Place(6, (Line().GetNode().Position() + alert) / 2.f);
        object.DisablePhysics();
        return object;
    }

    int fails = 0;
};

TEST_F(FailLine, ObjectsAcrossTheLineFailTheGameOnlyAfterThreeSeconds) {
    Block();
    game->Wait(2.95);
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(Line().IsAlerting()) << "the warning comes after one second";
    // 2.95 + 0.1 = 3.05 seconds, so the fail has to fall between the two checks.
    game->Wait(0.1);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(Game().isGameOver);
    game->Wait(3);
    EXPECT_EQ(fails, 1) << "a failed line waits for a revive";
}

TEST_F(FailLine, AnObjectFallingThroughOnlyBlocksItForAMoment) {
    for (int drop = 0; drop < 3; ++drop) {
        ASSERT_TRUE(game->WaitUntil([&] { return bool(TheSpawner().GetCurrent()); }, 3));
        // Drops at -1.5, 0 and 1.5, apart from each other, so that no pile grows up to the line.
        ASSERT_TRUE(Input().DropAt(-1.5f + 1.5f * float(drop)));
    }
    game->Wait(5);
    EXPECT_EQ(fails, 0);
    EXPECT_FALSE(Line().IsAlerting());
}

TEST_F(FailLine, AfterAReviveTheSameObjectsFailItAgainAfterAlmostFiveSeconds) {
    Block();
    ASSERT_TRUE(game->WaitUntil([&] { return fails == 1; }, 4));
    GameController::OnRevive.Raise();
    EXPECT_FALSE(Game().isGameOver);
    // The object still blocks the line. The second fail must come between 4.9 and 5.1 seconds
    // after the revive, later than the first one's three.
    game->Wait(4.9);
    EXPECT_EQ(fails, 1);
    game->Wait(0.2);
    EXPECT_EQ(fails, 2);
}

TEST_F(FailLine, TheWarningEndsInTheFirstFrameTheLineIsClear) {
    DropObject& object = Block();
    game->Wait(1.5);
    ASSERT_TRUE(Line().IsAlerting());
    object.GetNode().Destroy();
    // One frame for the object to go and one for the line to notice that it is clear.
    game->Frame();
    game->Frame();
    EXPECT_FALSE(Line().IsAlerting());
}

}  // namespace
