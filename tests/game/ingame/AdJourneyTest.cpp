/*
 * Plays the rewarded ads of the end-of-game screens through the pointer, in a game started with
 * ads on. A test empties a booster's stock, blocks the box until the revive popup stands, taps a
 * booster and sits through the ad; the reward then has to be granted and spent in one go. The same
 * path leads on through the results and their continue by ad, where the wallet is checked coin by
 * coin. The last test closes the popup under the running ad and expects the reward to have no
 * effect.
 */
#include "engine/ui/Text.h"
#include "game/box/boosters/HelperManager.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/PlayResult.h"
#include "game/ingame/RevivePopup.h"

namespace {

class AdJourney : public IngameTest {
protected:
    // Sits through one ad from its opening to its close. The assertion leaves this helper alone,
    // so after a missing ad the calling test still runs on.
    void WatchRewarded() {
        ASSERT_TRUE(WaitFor("Ad.Close", 5)) << "no rewarded ad";
        game->Wait(6);  // it pays after five seconds
        game->Tap("Ad.Close");
        game->Wait(0.5);
    }
    bool ResultsShown() { return The<PlayResult>().IsShown(); }
};

TEST_F(AdJourney, ReviveByAdFailAgainAndContinueByAdWithTheWalletRightToTheCoin) {
    StartGameWithAds();
    Player().bombCount = 0;
    Player().currentCoin = 200;
    for (int i = 0; i < 3; ++i) TheSpawner().Place(1, {-2.f + 2.f * float(i), -2.9f});
    game->Wait(1);

    FailToRevive();
    const std::string count = The<RevivePopup>().countText->GetText();
    game->Tap("RevivePopup.GetBomb");
    ASSERT_TRUE(WaitFor("Ad.Close", 5)) << "no rewarded ad";
    // Four seconds stay short of the five after which the ad pays, yet would move a running
    // countdown by several steps. The two seconds further down bring the wait to six.
    game->Wait(4);
    EXPECT_EQ(The<RevivePopup>().countText->GetText(), count) << "the countdown stands still during the ad";
    game->Wait(2);
    game->Tap("Ad.Close");
    game->Wait(0.5);
    EXPECT_EQ(Player().bombCount, 0) << "the granted bomb is used at once";
    EXPECT_EQ(TheSpawner().GetCurrent()->GetNode().name, "Bomb");
    EXPECT_FALSE(game->CanTap("RevivePopup.GetBomb"));

    // The blocker is still there: the box fails again, straight to the results.
    Game().totalCoin = 30;
    ASSERT_TRUE(game->WaitUntil([&] { return ResultsShown(); }, 8));
    // The 30 coins of this game join the 200 in the wallet as the results open.
    EXPECT_EQ(Player().currentCoin, 230);
    game->Wait(0.5);
    game->Tap("PlayResult.Continue");
    WatchRewarded();
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(Game().canContinue);
    EXPECT_EQ(Player().currentCoin, 230) << "nothing is paid twice";

    Game().totalCoin = 12;
    Block();
    ASSERT_TRUE(game->WaitUntil([&] { return ResultsShown(); }, 8));
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap("PlayResult.Continue"));
    // 230 + 12: the second results pay what was collected since the continue, and the 30 from
    // before are not paid again.
    EXPECT_EQ(Player().currentCoin, 242);
    EXPECT_EQ(GameTool::LoadUserData().currentCoin, 242);
}

TEST_F(AdJourney, EachReviveByAdGrantsItsBoosterAndUsesIt) {
    struct Case {
        const char* control;
        // Points at the counter in the player's data that belongs to the control, so that one loop
        // can empty and read either stock.
        int UserData::*stock;
    };
    const Case cases[] = {{"RevivePopup.GetEgg", &UserData::colorfullObjCount},
                          {"RevivePopup.GetDice", &UserData::randomDestroyCount}};
    StartGameWithAds();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        Game().NewGame();
        Player().*each.stock = 0;
        // The round before has spent the second chance, and without it the box would go straight
        // to the results.
        Player().secondChance = true;
        FailToRevive();
        game->Tap(each.control);
        WatchRewarded();
        EXPECT_EQ(Player().*each.stock, 0);
        EXPECT_FALSE(Game().isGameOver);
        EXPECT_FALSE(game->CanTap(each.control));
        // Clears the box, blocker included, so that nothing left across the line fails the next
        // round early.
        for (auto& object : TheSpawner().GetObjects()) object->GetNode().Destroy();
        game->Wait(4);
    }
}

TEST_F(AdJourney, ARewardThatComesAfterThePopupHasClosedRevivesNothing) {
    StartGameWithAds();
    Player().bombCount = 0;
    FailToRevive();
    game->Tap("RevivePopup.GetBomb");
    ASSERT_TRUE(WaitFor("Ad.Close", 5)) << "no rewarded ad";
    The<RevivePopup>().ClosePopup();  // gone by the time the reward arrives
    int revives = 0;
    // Subscribed after the popup has closed, so the count covers just what the late reward could
    // raise.
    GameController::OnRevive.Subscribe(&Game(), [&revives] { ++revives; });
    game->Wait(6);
    game->Tap("Ad.Close");
    game->Wait(1);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(Player().bombCount, 0);
    EXPECT_NE(TheSpawner().GetCurrent()->GetNode().name, "Bomb");
}

}  // namespace
