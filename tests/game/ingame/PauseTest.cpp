/*
 * Drives the pause popup of the game scene: leaving for home, replaying, and the sound and music
 * switches. Each test opens the popup by its button, taps a control and then checks the scene, the
 * player's data or what the store holds. The store matters most, because a replay or a trip home
 * has to survive a scene change or even a quit. The tests differ in how they start, as the rating
 * and the ads depend on it.
 */
#include "engine/core/SceneManager.h"
#include "game/ingame/IngameTest.h"
#include "game/popups/SettingBtn.h"
#include "game/popups/SettingPopup.h"
#include "platform/Platform.h"

namespace {

class Pause : public IngameTest {
protected:
    // Returns once the replay button takes taps, so a caller can use the popup's controls
    // directly.
    void OpenPause() {
        ASSERT_TRUE(WaitFor("SettingPopupIngame.Open"));
        game->Tap("SettingPopupIngame.Open");
        ASSERT_TRUE(WaitFor("SettingPopupIngame.Replay", 2));
    }
    // Gives the change of scene up to three seconds and returns false if it doesn't come, so
    // callers assert on it.
    bool InScene(const char* name) {
        return game->WaitUntil([&] { return engine::SceneManager::ActiveSceneName() == name; }, 3);
    }
};

TEST_F(Pause, HomeKeepsTheGameForTheHomeScreen) {
    StartGame();
    TheSpawner().Place(4, {0, -2.8f});
    Game().point = 30;
    OpenPause();
    game->Tap("SettingPopupIngame.ReturnHome");
    ASSERT_TRUE(InScene("Home"));
    EXPECT_TRUE(platform::Store().HasKey("InGameData"));
    EXPECT_EQ(Player().currentPoint, 30);
    // The fallback is false, so true can come only from a stored value.
    EXPECT_TRUE(platform::Store().Load("FirstTrigger", false));
}

TEST_F(Pause, TheFirstReplayEverAsksForARatingAndLaterOnesDoNot) {
    // Launched by hand because StartGame marks the rating as done, and then no rating panel would
    // be expected.
    Launch();
    platform::Store().Save("FirstRating", true);
    StartAt("Game");
    game->Wait(1);
    OpenPause();
    game->Tap("SettingPopupIngame.Replay");
    EXPECT_TRUE(platform::Store().Load("EndHomeTurtorial", false));
    EXPECT_TRUE(WaitFor("RateManager.HidePopup", 2)) << "the rating panel";
    game->Tap("RateManager.HidePopup");
    // The replay waits behind the rating panel: the scene is checked after the panel has been
    // closed.
    ASSERT_TRUE(InScene("Game"));
    game->Wait(1);
    OpenPause();
    game->Tap("SettingPopupIngame.Replay");
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("RateManager.HidePopup"));
}

TEST_F(Pause, ReplayStartsAFreshGameAlsoAcrossAnInterstitialOrAQuitDuringIt) {
    for (const bool quitDuringAd : {false, true}) {
        SCOPED_TRACE(quitDuringAd ? "quit during the ad" : "watched the ad");
        StartGameWithAds();
        platform::Store().Save("FirstTrigger", true);
        game->Wait(61);  // interstitials keep a minute from the last full-screen ad
        for (int i = 0; i < 4; ++i) TheSpawner().Place(2 + i, {-2.f + 1.3f * float(i), -2.5f});
        Game().point = 90;
        // Puts the game with its 90 points into the store, so that there is something for the
        // replay to throw away.
        Game().SaveGame();
        OpenPause();
        game->Tap("SettingPopupIngame.Replay");
        ASSERT_TRUE(WaitFor("Ad.Close", 10)) << "no interstitial";
        if (quitDuringAd) {
            Quit();
            Launch();
            // The quit came before the ad was closed, so the saved game and its points must
            // already have been dropped when the replay was tapped, not when the ad ended.
            EXPECT_FALSE(platform::Store().HasKey("InGameData"));
            EXPECT_EQ(GameTool::LoadUserData().currentPoint, 0);
            StartAt("Game");
            game->Wait(1);
        } else {
            game->Wait(6);
            game->Tap("Ad.Close");
            game->Wait(1.5);
        }
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
        EXPECT_TRUE(TheSpawner().GetObjects().empty());
        EXPECT_EQ(Game().point, 0);
    }
}

// A suite name of its own for the switches, with the helpers of the pause tests.
class Settings : public Pause {};

TEST_F(Settings, TheSwitchesShowTheSettingsAndIgnoreATapDuringTheirSlide) {
    StartGame();
    OpenPause();
    SettingPopup& popup = The<SettingPopup>();
    game->Tap("SettingPopup.SwapSound");
    // The fallback is the opposite of the expected value here and in the checks below, so a
    // setting that was never stored fails the test.
    EXPECT_FALSE(platform::Store().Load("sound_on", true));
    game->Tap("SettingPopup.SwapSound");  // still sliding
    EXPECT_FALSE(platform::Store().Load("sound_on", true));
    // Outlasts the slide, after which the switch takes taps again.
    game->Wait(0.6);
    game->Tap("SettingPopup.SwapSound");
    EXPECT_TRUE(platform::Store().Load("sound_on", false));

    game->Tap("SettingPopup.SwapMusic");
    game->Wait(0.6);
    EXPECT_FALSE(platform::Store().Load("music_on", true));
    // The knob rests at x = -70 when the switch is off.
    EXPECT_FLOAT_EQ(popup.musicBtn->iconMove->AnchoredPosition().x, -70);
    game->Tap("SettingPopup.ClosePopup");
    game->Wait(0.5);
    OpenPause();
    // Opened anew, the popup must place the knob from the stored setting, without another slide
    // from the on side.
    EXPECT_FLOAT_EQ(The<SettingPopup>().musicBtn->iconMove->AnchoredPosition().x, -70) << "off at once";
    EXPECT_TRUE(game->CanTap("PrivacyPopup.OpenPopup"));
}

}  // namespace
