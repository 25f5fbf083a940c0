/*
 * Covers two payouts in a running game: the reward for merging two objects of the highest level,
 * and the popup that pays for the levels recorded in the target display. The merge tests drop a
 * pair, wait for the reward popup, then either close it or quit with it open. Coins are judged by
 * their difference from a count read beforehand, so the starting balance does not matter.
 */
#include "engine/core/SceneManager.h"
#include "game/box/SavedBox.h"
#include "game/box/display/TargetDisplay.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/UnlockMaxPopup.h"
#include "game/ingame/UnlockPopup.h"
#include "platform/Platform.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace {

class TopLevel : public IngameTest {
protected:
    void SetUp() override { StartGame(); }
    /// Two objects of the highest level, one dropped onto the other.
    void MergeTopLevel() {
        TheSpawner().Place(Spawner::MAXLEVEL, {0, -1.5f});
        // It starts 4 units higher and 0.2 to the side, so it falls onto the first.
        TheSpawner().Place(Spawner::MAXLEVEL, {0.2f, 2.5f});
        ASSERT_TRUE(WaitFor("UnlockMaxPopup.ClosePopup", 5)) << "no reward popup";
    }
};

TEST_F(TopLevel, TwoTopObjectsPayTheRewardOnceAndClearTheBox) {
    // An object of another level, off to the side, gives the reset something to clear besides the
    // merged pair.
    TheSpawner().Place(3, {-2, -2.8f});
    const int coins = Player().currentCoin;
    MergeTopLevel();
    // Read while the popup is open, before the reset adds to them, so they serve as lower bounds
    // further down.
    const int points = Game().point, earned = Game().totalCoin;
    EXPECT_TRUE(Shows("1000"));
    game->Tap("UnlockMaxPopup.ClosePopup");
    EXPECT_EQ(Player().currentCoin, coins + 1000);
    EXPECT_FALSE(game->CanTap("UnlockMaxPopup.ClosePopup")) << "a closing popup takes no taps";
    The<UnlockMaxPopup>().ClosePopup();  // a second press that got through all the same
    EXPECT_EQ(Player().currentCoin, coins + 1000);

    game->Wait(3);  // the board reset clears the box piece by piece
    EXPECT_TRUE(TheSpawner().GetObjects().empty());
    EXPECT_EQ(Game().currentLevel, 1);
    // The objects it clears pay as they go; what the game had earned stays.
    EXPECT_GE(Game().point, points) << "the reset keeps the score of the game";
    EXPECT_GE(Game().totalCoin, earned);
    EXPECT_EQ(GameTool::LoadUserData().currentPoint, Game().point);
    EXPECT_TRUE(SavedBox::Load().empty()) << "the cleared box is not brought back";
    EXPECT_FALSE(engine::SceneManager::Find<UnlockMaxPopup>());
}

TEST_F(TopLevel, TheRewardIsNotLostWhenTheGameQuitsWithThePopupOpen) {
    const int coins = Player().currentCoin;
    MergeTopLevel();
    // The popup is not tapped, so the reward must be in the saved record by the time the game has
    // quit.
    Quit();
    Launch();
    EXPECT_EQ(GameTool::LoadUserData().currentCoin, coins + 1000);
}

TEST_F(TopLevel, TheUnlockPopupPaysTheRowsOfTheRecordedLevelsAndNothingForOthers) {
    TargetDisplay& display = *TargetDisplay::Instance;
    struct Case {
        std::vector<int> stacked;
        int coins;
        bool staysOpen;
    };
    // The rows: 7 pays 50, 8 pays 100, 10 pays 300 and a chest; level 3 has no row.
    const Case cases[] = {{{}, 0, false}, {{3}, 0, false}, {{7, 8}, 150, true}, {{3, 10}, 300, true}};
    // In {7, 8} the rows add up to 50 + 100 = 150; in {3, 10} the 3 adds nothing and 300 remains.
    for (const Case& each : cases) {
        display.stackPrice = each.stacked;
        const int coins = Player().currentCoin;
        scenes::Action open = scenes::Opens(display.GetNode(), "UnlockPopup", scenes::UnlockPopupTemplate());
        open.run();
        game->Frame();
        UnlockPopup* popup = engine::SceneManager::Find<UnlockPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->numCoin, each.coins);
        if (each.staysOpen) {
            EXPECT_TRUE(WaitFor("UnlockPopup.DoubleCollect", 1));
            game->Tap("UnlockPopup.DoubleCollect");
        }
        EXPECT_EQ(Player().currentCoin, coins + each.coins);
        // The default is true, so this holds only once false has been stored.
        EXPECT_FALSE(platform::Store().Load("Tutorial_DoubleClaim", true));
        game->Wait(0.5);
    }
}

}  // namespace
