/*
 * Follows the boot scene on its way to home: the loading bar with its caps, the consent form, the
 * app-open ad and the dotted label. The tests launch from boot and step through time, because the
 * bar's stops depend on it.
 */
#include <set>

#include "game/home/HomeFixture.h"
#include "game/home/splash/CanvasSplashController.h"

namespace {

class Splash : public GameTest {
protected:
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
};

TEST_F(Splash, TheBarStopsAtEachCapAndHomeWaitsForConsent) {
    StartFromBoot();
    CanvasSplashController& bar = The<CanvasSplashController>();
    game->Wait(0.4);
    EXPECT_EQ(bar.currentProgress, 0);  // no cap before the record is in
    game->Wait(0.5);
    // The bar rests at 0.6 after 0.9 seconds and at 0.8 one second later.
    EXPECT_NEAR(bar.currentProgress, 0.6f, 1e-5);
    game->Wait(1);
    EXPECT_NEAR(bar.currentProgress, 0.8f, 1e-5);

    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Consent.Accept"); }, 5)) << "No consent form";
    // Three more seconds with the form open show that time alone neither moves the bar nor lets
    // home in.
    game->Wait(3);
    EXPECT_EQ(Scene(), "Boot");
    EXPECT_NEAR(bar.currentProgress, 0.8f, 1e-5);

    game->Tap("Consent.Accept");
    // The app-open ad comes a second and a half after consent; home is let in once it is closed.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Ad.Close"); }, 3));
    EXPECT_EQ(Scene(), "Boot");
    game->Tap("Ad.Close");
    EXPECT_TRUE(game->WaitUntil([&] { return Scene() == "Home"; }, 1.5));
}

TEST_F(Splash, TheLabelCountsUpToThreeDotsAndNeverReturnsToNone) {
    StartFromBoot();
    const std::set<std::string> allowed{"Loading", "Loading .", "Loading . .", "Loading . . ."};
    std::set<std::string> seen;
    engine::Ref<engine::Text> label = The<CanvasSplashController>().progressText;
    // Ends early if the label goes away with its scene.
    for (int frame = 0; frame < 60 * 6 && label; ++frame) {
        const std::string text = label->GetText();
        EXPECT_TRUE(allowed.contains(text)) << text;
        if (frame > 61) {
            EXPECT_NE(text, "Loading");
        }
        seen.insert(text);
        game->Frame();
    }
    // Equality also demands that each of the four texts was seen.
    EXPECT_EQ(seen, allowed);
}

}  // namespace
