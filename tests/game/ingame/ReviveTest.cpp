/*
 * Covers the revive popup in a game without ads: its countdown, its boosters from the stock, and
 * what happens to score and coins meanwhile. Each test starts in a running game and lets
 * FailToRevive block the line and wait for the popup. From there the countdown either runs out
 * into the results or a booster gives the game back. The blocker stays across the line unless a
 * booster removes it, so a revived box can fail again, this time without a second chance.
 */
#include "game/box/boosters/HelperManager.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/PlayResult.h"
#include "platform/Platform.h"

namespace {

class Revive : public IngameTest {
protected:
    void SetUp() override { StartGame(); }
    bool ResultsShown() { return The<PlayResult>().IsShown(); }
};

TEST_F(Revive, TheCountdownRunsFromFiveToTheResults) {
    FailToRevive();
    EXPECT_TRUE(Shows("5"));
    EXPECT_FALSE(Player().secondChance);
    // Read from the store and not from the running game, so that quitting during the countdown
    // can't bring the revive back.
    EXPECT_FALSE(GameTool::LoadUserData().secondChance) << "the revive is spent as soon as it is offered";
    // The extra 0.05 seconds put the look just past the second step, from 5 to 3. With the four
    // seconds below it makes 6.05, past the end of the countdown.
    game->Wait(2.05);
    EXPECT_TRUE(Shows("3"));
    EXPECT_FALSE(ResultsShown());
    game->Wait(4);
    EXPECT_TRUE(ResultsShown());
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap("RevivePopup.GetBomb")) << "the popup is gone";
}

TEST_F(Revive, EachBoosterFromTheStockGivesTheGameBack) {
    struct Case {
        const char* control;
        int UserData::*stock;
        bool blockerStays;  ///< The dice takes the only object in the box.
    };
    const Case cases[] = {{"RevivePopup.GetBomb", &UserData::bombCount, true},
                          {"RevivePopup.GetEgg", &UserData::colorfullObjCount, true},
                          {"RevivePopup.GetDice", &UserData::randomDestroyCount, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        // Starts anew for every booster, since the round before may have ended in the results.
        StartGame();
        FailToRevive();
        game->Tap(each.control);
        EXPECT_EQ(Player().*each.stock, 0);
        EXPECT_FALSE(Game().isGameOver);
        game->Wait(0.5);
        EXPECT_FALSE(game->CanTap(each.control)) << "the popup has closed";
        game->Wait(4);
        EXPECT_FALSE(ResultsShown());
        // 4.5 seconds after the tap the results must still be away; by 8.5 a box that is still
        // blocked has failed again.
        game->Wait(4);
        // Left blocked, the box fails again, and now there is no second chance.
        EXPECT_EQ(ResultsShown(), each.blockerStays);
        EXPECT_FALSE(game->CanTap("RevivePopup.GetBomb"));
    }
}

TEST_F(Revive, TheScoreStandsDuringTheCountdownAndMovesAgainAfterTheRevive) {
    FailToRevive();
    const int points = Game().point;
    const int coins = Game().totalCoin;
    Pair(1, -1.6f);
    game->Wait(1.5);
    // The pair has become one object, which with the blocker makes two.
    ASSERT_EQ(TheSpawner().GetObjects().size(), 2u) << "the blocker and the merged pair";
    EXPECT_EQ(Game().point, points);
    EXPECT_EQ(Game().totalCoin, coins);

    game->Tap("RevivePopup.GetBomb");
    Pair(1, 1.6f);
    game->Wait(1.5);
    ASSERT_EQ(TheSpawner().GetObjects().size(), 3u);
    EXPECT_GT(Game().point, points);
    // One merge of two level 1 objects brings two coins; the merge during the countdown has added
    // none.
    EXPECT_EQ(Game().totalCoin, coins + 2);
}

TEST_F(Revive, TheDiceOfARevivePaysForWhatItTakesOut) {
    // Four different levels, 1 to 4, at x = -2, -0.7, 0.6 and 1.9, so none of them merge before
    // the dice takes them.
    for (int i = 0; i < 4; ++i) TheSpawner().Place(1 + i, {-2.f + 1.3f * float(i), -2.5f});
    FailToRevive();
    const int points = Game().point;
    game->Tap("RevivePopup.GetDice");
    EXPECT_GT(Game().point, points) << "the revive reopens the game before its dice rolls";
}

TEST_F(Revive, WithNoStockAndNoAdNothingHappensAndTheCountGoesOn) {
    // Emptied before the fail, so the popup opens with no bomb to give.
    Player().bombCount = 0;
    FailToRevive();
    game->Tap("RevivePopup.GetBomb");  // the ads don't run in this game
    EXPECT_EQ(Player().bombCount, 0);
    EXPECT_TRUE(game->CanTap("RevivePopup.GetBomb"));
    game->Wait(6.5);
    EXPECT_TRUE(ResultsShown());
}

TEST_F(Revive, AGameLeftDuringTheReviveEndsAtItsNextFail) {
    FailToRevive();
    StartGame();  // the game quits and comes back to the same box
    Block();
    // Just past the three seconds a block needs. A revive offered again would still be counting
    // down here, and the results would not show.
    game->Wait(3.5);
    EXPECT_TRUE(ResultsShown());
    EXPECT_FALSE(game->CanTap("RevivePopup.GetBomb"));
}

}  // namespace
