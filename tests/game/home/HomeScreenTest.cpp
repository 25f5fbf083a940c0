/*
 * Checks which buttons home offers for a saved box, and what starting anew or continuing does to
 * that box. The tests seed the store through StartWithSavedBox, then work the controls by name and
 * read the outcome from the screen, the store and the active scene.
 */
#include "game/home/HomeController.h"
#include "game/home/HomeFixture.h"
#include "game/home/ranking/DataContainer.h"

namespace {

class HomeScreen : public HomeTest {
protected:
    /// A box saved by a game that did or did not fail.
    void StartWithSavedBox(bool failed) {
        StartHome([failed](platform::SaveStore& store) {
            // An empty list is enough, since it still creates the key whose presence the tests
            // below look at.
            store.Save("InGameData", std::vector<platform::Record>{});
            UserData record = GameTool::LoadUserData();
            record.isGameFailed = failed;
            record.hightScore = 4321;
            GameTool::SaveUserData(record);
        });
    }
};

TEST_F(HomeScreen, OffersTheSavedGameUnlessItFailed) {
    StartWithSavedBox(false);
    EXPECT_TRUE(Shows("HomeController.ContinueGame"));
    EXPECT_TRUE(Shows("NewGamePopup.OpenPopup"));
    EXPECT_FALSE(Shows("HomeController.NewGame"));
    EXPECT_TRUE(ShowsText("4321"));

    // The box is saved again just as before, so the failed flag alone accounts for the different
    // buttons.
    StartWithSavedBox(true);
    EXPECT_FALSE(Shows("HomeController.ContinueGame"));
    EXPECT_TRUE(Shows("HomeController.NewGame"));
}

TEST_F(HomeScreen, ANewGameFromThePopupEmptiesTheSavedBox) {
    StartWithSavedBox(false);
    Press("NewGamePopup.OpenPopup");
    game->Tap("NewGamePopup.OnNewGame");
    // Read before the scene change is waited for, so the tap itself must have removed the box.
    EXPECT_FALSE(platform::Store().HasKey("InGameData"));
    EXPECT_TRUE(The<DataContainer>().isPlayed);
    EXPECT_FALSE(platform::Store().Load<bool>("FirstTrigger", false));  // a new game arms nothing
    EXPECT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 3));
}

TEST_F(HomeScreen, ContinuingKeepsTheBoxAndArmsTheInterstitials) {
    StartWithSavedBox(false);
    game->Tap("HomeController.ContinueGame");
    EXPECT_TRUE(platform::Store().HasKey("InGameData"));
    EXPECT_TRUE(platform::Store().Load<bool>("FirstTrigger", false));
    EXPECT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 3));
}

}  // namespace
