/*
 * Checks what the spawner hands out and when: the range of random levels, the two-second wait
 * after a drop, the boosters that replace the held object, the saving of the box, and the weighted
 * choice of the dice. The tests read the spawner's current and next object around each drop. Since
 * picks, drops and highest levels all change the one spawner, the tests depend on the order of
 * their calls.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/box/BoxInspection.h"
#include "game/box/BoxTest.h"
#include "game/box/SavedBox.h"
#include "game/box/objects/Colorfull.h"
#include "game/box/objects/DropBomb.h"
#include "platform/Platform.h"

namespace {

class Spawning : public BoxTest {
protected:
    void SetUp() override { StartBox(); }

    /// The levels that picks give at that highest level, over many picks.
    std::set<int> PickedLevels(int highest) {
        TheSpawner().UnlockLevel(highest);
        std::set<int> levels;
        // A set keeps each level once, so comparing it with the expected range finds missing
        // levels as well as levels too high.
        for (int i = 0; i < 400; ++i) levels.insert(TheSpawner().PickRandomObjectData().level);
        return levels;
    }
};

TEST_F(Spawning, TheRangeOfNewObjectsFollowsTheHighestLevelAndNarrowsAtSix) {
    // Each pair is the highest level reached and the top level handed out. With 5 reached, levels
    // 1 to 5 come; with 6 only 1 to 4; from 7 it is 5 again, and from 9 it is 6.
    const std::pair<int, int> highestToTop[] = {{1, 5}, {5, 5}, {6, 4}, {7, 5}, {8, 5}, {9, 6}, {11, 6}};
    for (const auto& [highest, top] : highestToTop) {
        // Picks only ever widen the range, so each row starts from a fresh spawner.
        StartBox();
        std::set<int> expected;
        for (int level = 1; level <= top; ++level) expected.insert(level);
        EXPECT_EQ(PickedLevels(highest), expected) << "highest level " << highest;
    }
}

TEST_F(Spawning, ADropSpawnsTheShownNextObjectTwoSecondsLater) {
    const ObjectData* next = TheSpawner().nextObjectData;
    ASSERT_TRUE(Input().DropAt(0));
    EXPECT_FALSE(TheSpawner().GetCurrent());
    // 1.9 and then 2.1 seconds after the drop, one check on each side of the two-second wait.
    game->Wait(1.9);
    EXPECT_FALSE(TheSpawner().GetCurrent());
    game->Wait(0.2);
    ASSERT_TRUE(TheSpawner().GetCurrent());
    // Compares the pointers: the very entry that was shown as next must be the one handed out.
    EXPECT_EQ(TheSpawner().GetCurrent()->data, next);
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Spawning, TheFirstThreeDropsSaveNothingAndTheFourthSavesTheBoxWithItsOwnObject) {
    Game().currentLevel = Spawner::MAXLEVEL;  // so that no new highest level saves in between
    // Starts without a saved box, so that `Exists` tells only of the drops below.
    SavedBox::Delete();
    for (int drop = 1; drop <= 4; ++drop) {
        ASSERT_TRUE(game->WaitUntil([&] { return BoxInspection::CanDrop(); }, 3));
        ASSERT_TRUE(Input().DropAt(-2 + float(drop)));
        EXPECT_EQ(SavedBox::Exists(), drop >= 4) << "drop " << drop;
    }
    // The save must include the object of the fourth drop itself, not just the three already in
    // the box.
    EXPECT_EQ(SavedBox::Load().size(), Objects().size());
}

TEST_F(Spawning, ABoosterReplacesTheHeldObjectAndKeepsTheNextOne) {
    const ObjectData* next = TheSpawner().nextObjectData;
    engine::Ref<DropObject> held = TheSpawner().GetCurrent();
    TheSpawner().DropBomb();
    game->Frame();
    EXPECT_FALSE(held);
    EXPECT_TRUE(TheSpawner().IsUsingItem());
    // The booster takes the place of the held object only; the next object still waits its turn.
    EXPECT_EQ(TheSpawner().nextObjectData, next);

    ASSERT_TRUE(Input().DropAt(0));
    TheSpawner().DropColorfullObj();  // during the wait: it becomes the held object, no extra spawn
    game->Wait(2.5);
    ASSERT_TRUE(TheSpawner().GetCurrent()->GetNode().Get<Colorfull>());
    ASSERT_TRUE(Input().DropAt(0));
    // Two boosters have been dropped by now, and the next object from the start of the test
    // finally comes.
    game->Wait(2.1);
    EXPECT_EQ(TheSpawner().GetCurrent()->data, next);
}

TEST_F(Spawning, NoBoosterIsHandedOutAfterGameOver) {
    GameController::OnGameOver.Raise();
    TheSpawner().DropBomb();
    EXPECT_FALSE(TheSpawner().IsUsingItem());
    GameController::OnRevive.Raise();
    TheSpawner().DropBomb();
    EXPECT_TRUE(TheSpawner().IsUsingItem());
}

TEST_F(Spawning, TheDiceFavoursHighLevelsAndEndsWhateverTheWeights) {
    const float floor = Floor();
    Place(1, {-2, floor + 0.3f});
    Place(9, {0.8f, floor + 1.1f});
    TheSpawner().DropColorfullObj();  // a level of 0 still weighs something
    ASSERT_TRUE(Input().DropAt(-1));
    game->Wait(2);
    ASSERT_EQ(Objects().size(), 3u);

    int nineFirst = 0;
    for (int round = 0; round < 200; ++round) {
        // Selecting does not remove anything, so each round chooses from the same three objects.
        const auto chosen = Spawner::RandomlySelectBalls(Objects(), 1);
        ASSERT_EQ(chosen.size(), 1u);
        nineFirst += chosen[0]->data->level == 9;
    }
    // The weights are 1, 9 and 1, so level 9 should come first in about 200 x 9 / 11 = 164 rounds.
    EXPECT_GT(nineFirst, 150);  // 9 of 11 parts
    // Asking for more than there are gives each object once and ends.
    EXPECT_EQ(Spawner::RandomlySelectBalls(Objects(), 10).size(), 3u);

    TheSpawner().DestroyRandom(4);
    game->Frame();
    EXPECT_TRUE(Objects().empty());
    // Level 1 pays 1 point and level 9 pays 45, with 1 and 9 coins; the rainbow goes too but adds
    // nothing.
    EXPECT_EQ(Game().point, 1 + 45);
    EXPECT_EQ(Game().totalCoin, 1 + 9);
}

}  // namespace
