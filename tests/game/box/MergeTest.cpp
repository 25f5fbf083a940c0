/*
 * Checks what happens when objects meet in the box: equal levels merge and pay, while rainbows and
 * bombs follow rules of their own. Most tests place objects just above the floor or above each
 * other, let the physics settle them, and compare the levels left and the points and coins paid.
 * Others destroy an object in the middle of a merge or a board reset, since both run over many
 * frames and must cope with partners that vanish.
 */
#include "game/box/BoxTest.h"
#include "game/box/objects/Colorfull.h"
#include "game/box/objects/DropBomb.h"

namespace {

class Merging : public BoxTest {
protected:
    void SetUp() override { StartBox(); }
    /// Lets a dropped or placed pile settle.
    void Settle(double seconds = 2) { game->Wait(seconds); }
};

TEST_F(Merging, TwoEqualObjectsBecomeOneOfTheNextLevelWhereTheLowerOneLayAndPay) {
    const float floor = Floor();
    DropObject& lower = Place(3, {-1, floor + 0.4f});
    Place(3, {-1, floor + 1.6f});
    // Taken before the merge, because `lower` no longer exists once the pair has become one.
    const ObjectData& data = *lower.data;
    const int pointsBefore = Game().point;

    Settle();
    ASSERT_EQ(Levels(), std::vector<int>{4});
    EXPECT_EQ(Game().point - pointsBefore, 2 * data.point);
    // Each of the two objects pays its level in coins: 3 + 3 = 6.
    EXPECT_EQ(Game().totalCoin, 2 * 3);
    EXPECT_NEAR(Objects()[0]->GetNode().Position().x, -1, 0.3f);
    EXPECT_GE(Game().currentLevel, 4);
}

TEST_F(Merging, ObjectsOfDifferentLevelsLieSideBySide) {
    const float floor = Floor();
    Place(2, {-1.5f, floor + 0.4f});
    Place(3, {0, floor + 0.4f});
    Place(4, {1.5f, floor + 0.5f});
    Settle();
    EXPECT_EQ(Levels(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Game().point, 0);
}

TEST_F(Merging, AResultThatLandsOnItsTwinMergesAgain) {
    const float floor = Floor();
    // The two objects of level 4 become a 5 above the one already lying there, and these two
    // become a 6.
    Place(5, {0, floor + 0.6f});
    Place(4, {0, floor + 2});
    Place(4, {0, floor + 3.2f});
    Settle(3);
    EXPECT_EQ(Levels(), std::vector<int>{6});
}

TEST_F(Merging, TwoObjectsOfTheHighestLevelLeaveNothingAndPay22Coins) {
    const float floor = Floor();
    const ObjectData& data = *Place(11, {0, floor + 1.6f}).data;
    Place(11, {0, floor + 4.8f});
    Settle();
    // Level 11 has no next level, so the pair vanishes, yet both objects still pay: 2 x 11 = 22
    // coins and the points of each.
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Game().totalCoin, 22);
    EXPECT_EQ(Game().point, 2 * data.point);
}

TEST_F(Merging, TheBoardResetClearsTheBoxPaysForEachAndStartsOverFromLevelOne) {
    const float floor = Floor();
    int points = 0, coins = 0;
    // Three different levels, so that nothing merges before the reset. It has to pay 3 + 5 + 7 =
    // 15 coins and the sum of their points.
    for (const auto& [level, x] : {std::pair{3, -1.8f}, {5, 0.f}, {7, 1.8f}}) {
        const ObjectData& data = *Place(level, {x, floor + 1}).data;
        points += data.point;
        coins += level;
    }
    // A high level to start from, so that the return to level 1 shows.
    Game().currentLevel = 7;
    TheSpawner().ResetGame();
    // The input goes off within the call itself, before a frame runs, and comes back when the
    // reset has finished.
    EXPECT_FALSE(Input()._isMoveEnable);
    Settle(3);
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Game().point, points);
    EXPECT_EQ(Game().totalCoin, coins);
    EXPECT_TRUE(Input()._isMoveEnable);
    EXPECT_EQ(Game().currentLevel, 1);
    EXPECT_EQ(TheSpawner().CurrentLevel(), 1);
    ASSERT_TRUE(TheSpawner().GetCurrent());
    EXPECT_EQ(TheSpawner().GetCurrent()->data->level, 1);
}

TEST_F(Merging, ARemovedPartnerLeavesTheOtherFreeToFallAndNothingIsPaid) {
    const float floor = Floor();
    DropObject& lower = Place(4, {0, floor + 0.5f});
    DropObject& upper = Place(4, {0, floor + 1.4f});
    engine::Ref<DropObject> survivor = upper;
    // `isAble` turns false when an object is taken into a merge. Waiting for that makes sure the
    // partner is destroyed during the slide, not before it.
    game->WaitUntil([&] { return !lower.isAble; }, 2);
    ASSERT_FALSE(upper.isAble);
    lower.GetNode().Destroy();  // as a bomb or the dice would, in mid-slide
    Settle();
    ASSERT_TRUE(survivor);
    // The survivor must be free for merges again, or it would lie in the box for good without ever
    // finding a partner.
    EXPECT_TRUE(survivor->isAble);
    EXPECT_EQ(Game().point, 0);
    EXPECT_NEAR(survivor->GetNode().Position().y, floor + survivor->GetRadius(), 0.05f);
    // The scale has to be the full one for its radius, with nothing left over from the broken
    // slide.
    EXPECT_NEAR(survivor->GetNode().LocalScale().x, survivor->GetRadius() / survivor->_radius, 1e-4f);

    Place(4, {0, floor + 2.5f});  // and it still merges
    Settle();
    EXPECT_EQ(Levels(), std::vector<int>{5});
}

TEST_F(Merging, ARainbowPassesOverWallsAndTheFloorAndTakesTheFirstObject) {
    const float floor = Floor();
    TheSpawner().DropColorfullObj();
    ASSERT_TRUE(Input().DropAt(-2.7f));  // down along the wall, onto the floor
    Settle();
    ASSERT_EQ(Objects().size(), 1u);
    const engine::Vec2 rainbow = Objects()[0]->GetNode().Position();
    // Still free, so touching the wall and the floor has not used the rainbow up.
    EXPECT_TRUE(Objects()[0]->isAble);

    Place(6, {rainbow.x + 0.3f, floor + 2.5f});
    Settle();
    // The rainbow takes on the level of what it touches: with a 6 it makes a 7 and pays as two
    // sixes would, 2 x 6 = 12 coins.
    EXPECT_EQ(Levels(), std::vector<int>{7});
    EXPECT_EQ(Game().totalCoin, 2 * 6);
}

TEST_F(Merging, NeitherABombNorAnotherRainbowTakesARainbow) {
    // Both fall at x = 0, so the second comes down on the first, and the two must stay separate.
    for (int i = 0; i < 2; ++i) {
        TheSpawner().DropColorfullObj();
        ASSERT_TRUE(Input().DropAt(0));
        Settle(3);
    }
    ASSERT_EQ(Objects().size(), 2u);
    for (const auto& object : Objects()) EXPECT_TRUE(object->isAble);

    TheSpawner().DropBomb();
    ASSERT_TRUE(Input().DropAt(0));
    Settle(3);
    EXPECT_EQ(Game().point, 0);
    // The bomb itself must be gone, so whatever is left in the box is a rainbow.
    for (const auto& object : Objects()) EXPECT_EQ(object->data->ID, "rainbow");
}

TEST_F(Merging, ABombOnTheFloorRemovesOnlyTheLandedObjectsWithinReachAndPaysNothing) {
    const float floor = Floor();
    Place(2, {-0.5f, floor + 0.3f});
    Place(2, {0.6f, floor + 0.3f});
    Place(3, {-2.3f, floor + 0.36f});  // out of reach
    Settle();
    TheSpawner().DropBomb();
    ASSERT_TRUE(Input().DropAt(0));
    Settle(3);
    // The bomb falls at 0 and reaches the objects at -0.5 and 0.6, but not the one at -2.3. Unlike
    // a merge or a reset, it pays neither points nor coins.
    EXPECT_EQ(Levels(), std::vector<int>{3});
    EXPECT_EQ(Game().point, 0);
    EXPECT_EQ(Game().totalCoin, 0);
}

TEST_F(Merging, ABombInAnEmptyBoxExplodesOnceOnTheFloor) {
    TheSpawner().DropBomb();
    engine::Ref<DropObject> bomb = TheSpawner().GetCurrent();
    ASSERT_TRUE(bomb && bomb->GetNode().Get<DropBomb>());
    ASSERT_TRUE(Input().DropAt(1));
    Settle(3);
    // With nothing to hit, the floor sets it off; otherwise the bomb would stay in the box.
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(Merging, RemovingABoosterObjectPlaysNothingAndPaysNothing) {
    TheSpawner().DropColorfullObj();
    ASSERT_TRUE(Input().DropAt(0));
    Settle();
    ASSERT_EQ(Objects().size(), 1u);
    Objects()[0]->DestroyObject();
    game->Frame();
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Game().point, 0);
}

}  // namespace

namespace {

TEST_F(Merging, TheBoardResetPassesOverWhatVanishedAndClearsWhatMergesMadeMeanwhile) {
    const float floor = Floor();
    // Spaced at least 1.3 apart, so these equal objects do not touch and merge before the reset
    // gets to them.
    for (const float x : {-2.f, -0.7f, 0.7f, 2.f}) Place(2, {x, floor + 0.3f});
    DropObject& doomed = Place(3, {0, floor + 1.2f});
    TheSpawner().ResetGame();
    // Long enough for the reset to be under way, and short enough for objects to be left.
    game->Wait(1.05);
    doomed.GetNode().Destroy();  // taken by a blast while the box empties
    Place(5, {-1.5f, floor + 2});
    Place(5, {-1.5f, floor + 3.2f});  // these two merge while the reset runs
    game->Wait(4);
    // The pair of fives makes an object that was not in the box when the reset began, so clearing
    // a list taken at its start would not be enough.
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(Input()._isMoveEnable);
    EXPECT_EQ(Game().currentLevel, 1);
}

}  // namespace
