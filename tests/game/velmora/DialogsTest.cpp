/*
 * Opens the SDK's dialogs in a small scene and checks their buttons, how they close and what they
 * leave behind. Tests open a dialog through the same call the game uses, then tap controls by
 * handler name or call the controller directly, and count the controllers left. The rating tests
 * also follow the player's rated flag and the store's review sheet. Closing takes effect with a
 * later frame, so the tests let time pass before they count again.
 */
#include <gmock/gmock.h>

#include "engine/core/SceneManager.h"
#include "game/popups/InGameReviewManager.h"
#include "game/velmora/GameUtilsDialogs.h"
#include "game/velmora/PopupController.h"
#include "game/velmora/RateController.h"
#include "game/velmora/VelmoraManager.h"
#include "scenes/velmora/SdkManagers.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::Not;
using Velmora::PopupController;
using Velmora::PopupType;
using Velmora::RateController;

/// The SDK manager in a scene of its own, offline, so that nothing opens by itself.
class Dialogs : public GameTest {
protected:
    // The review manager stands beside the SDK manager because a high rating leads on to the
    // store's review.
    void SetUp() override {
        StartIn([](engine::Node& scene) {
            scenes::AddSdkManagers(scene);
            scene.AddChild("InGameReviewManager").Add<InGameReviewManager>();
        });
        game->Frame();
    }

    /// Opens one and waits for it to have grown in.
    void Open(PopupType type) {
        Velmora::GameUtils::ShowDialog(type);
        game->Wait(0.5);
    }

    // Counts controls by the name of their handler, so two buttons with the same handler count as
    // two.
    int Count(const std::string& control) { return int(std::ranges::count(game->Controls(), control)); }
    // Each dialog has one controller, so this is the number of open dialogs.
    int Canvases() { return int(engine::SceneManager::FindAll<PopupController>().size()); }

    RateController& Stars() { return The<RateController>(); }
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (const auto& star : Stars().m_RateItems) lit.push_back(star->m_IsEnable);
        return lit;
    }
    // Sets the stars directly, without the click handler, so a test can begin from a known state:
    // 3 lights indexes 0, 1 and 2 and turns the rest off.
    void LightFirst(int count) {
        for (int i = 0; i < int(Stars().m_RateItems.size()); ++i)
            Stars().m_RateItems[i]->SetEnable(i < count);
    }
};

TEST_F(Dialogs, EachKindShowsItsOwnPageAndTheCloseButtonOnlyWhereAllowed) {
    const struct {
        PopupType type;
        const char* button;
        bool closeable;
    } cases[] = {
        {PopupType::UPDATE, "PopupController.UpdateClick", true},
        {PopupType::CONNECTION_REQUIRED, "PopupController.CloseApplication", false},
        {PopupType::SIMPLE, "PopupController.OnClose", true},
        {PopupType::RATE, "RateController.Rate", false},
    };
    // The simple dialog's own button is left out, since it shares its handler with the close
    // button. It is accounted for below.
    const std::vector<std::string> pageButtons = {"PopupController.UpdateClick",
                                                  "PopupController.CloseApplication", "RateController.Rate"};
    for (const auto& test : cases) {
        Open(test.type);
        for (const std::string& button : pageButtons) {
            EXPECT_EQ(Count(button), button == test.button ? 1 : 0) << int(test.type) << " " << button;
        }
        // The simple dialog has two controls with this handler, so one is taken off: 2 - 1 = 1
        // close button. For the other kinds the count stands as it is.
        const int closes = Count("PopupController.OnClose") - (test.type == PopupType::SIMPLE ? 1 : 0);
        EXPECT_EQ(closes, test.closeable ? 1 : 0) << int(test.type);
        // Called directly because two of the kinds have no close button to tap. The next case must
        // start without a dialog.
        The<PopupController>().OnClose();
        game->Frame();
    }
}

TEST_F(Dialogs, TheCloseButtonTakesTheWholeCanvasAway) {
    Open(PopupType::UPDATE);
    Open(PopupType::UPDATE);
    EXPECT_EQ(Canvases(), 2) << "each call makes another";
    game->Tap("PopupController.OnClose");
    game->Frame();
    EXPECT_EQ(Canvases(), 1);
}

TEST_F(Dialogs, TheUpdateButtonOpensTheStorePageAndQuits) {
    Open(PopupType::UPDATE);
    game->Tap("PopupController.UpdateClick");
    EXPECT_THAT(game->App().Platform().OpenedUrls(),
                Contains("https://store.tumblejar.invalid/open/details?id=org.tumblejar.game"));
    // Quitting is a request, so the engine is still there to be asked.
    EXPECT_TRUE(engine::Engine::Get().IsQuitRequested());
}

TEST_F(Dialogs, AStarLightsItselfAndThoseBeforeIt) {
    Open(PopupType::RATE);
    LightFirst(3);
    // Indexes start at 0, so clicking 1 leaves two stars lit and puts out the third.
    Stars().OnRateItemClick(1);
    EXPECT_EQ(Lit(), (std::vector{true, true, false, false, false}));
    // The number after the hash also counts from 0, so this is the fifth star.
    game->Tap("RateItemHandler.OnClick#4");
    EXPECT_EQ(Lit(), (std::vector{true, true, true, true, true}));
    // With five stars, 5 is one past the last and -1 is before the first.
    Stars().OnRateItemClick(5);
    Stars().OnRateItemClick(-1);
    EXPECT_EQ(Lit(), (std::vector{true, true, true, true, true}))
        << "a click beyond the stars changes nothing";
}

TEST_F(Dialogs, FewerThanFourStarsGetAThankYouAndFourGoToTheReview) {
    Open(PopupType::RATE);
    LightFirst(3);
    game->Tap("RateController.Rate");
    // Time for the thank-you to take the rating's place. The single dialog found below is then the
    // simple one.
    game->Wait(0.5);
    EXPECT_EQ(The<PopupController>().m_Type, PopupType::SIMPLE);
    EXPECT_EQ(Canvases(), 1) << "the rating canvas is gone";
    EXPECT_FALSE(Player().isRated);
    EXPECT_FALSE(game->CanTap("Sheet.Close"));

    The<PopupController>().OnClose();
    Open(PopupType::RATE);
    LightFirst(4);
    game->Tap("RateController.Rate");
    EXPECT_TRUE(Player().isRated);
    // The flag is set at once, but the sheet may take a while to appear, so it is waited for.
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Sheet.Close"); }, 5)) << "the store's review";
    EXPECT_EQ(Canvases(), 0);
}

TEST_F(Dialogs, NeverMarksThePlayerRatedWithoutAReviewAndLaterJustCloses) {
    Open(PopupType::RATE);
    game->Tap("RateController.Later");
    game->Frame();
    EXPECT_EQ(Canvases(), 0);
    EXPECT_FALSE(Player().isRated);

    Open(PopupType::RATE);
    game->Tap("RateController.Never");
    // A full second, so that a review sheet opened by mistake would have had time to show.
    game->Wait(1);
    EXPECT_TRUE(Player().isRated);
    EXPECT_FALSE(game->CanTap("Sheet.Close"));
    EXPECT_EQ(Canvases(), 0);
}

TEST_F(Dialogs, InTestModeAAndSInOneFrameOpenTheRatingThenTheUpdate) {
    // Both keys arrive in one frame. Without test mode they must do nothing.
    game->Type("as");
    EXPECT_EQ(Canvases(), 0) << "test mode is off as shipped";

    The<Velmora::VelmoraManager>().m_TestMode = true;
    game->Type("as");
    const auto canvases = engine::SceneManager::FindAll<PopupController>();
    ASSERT_EQ(canvases.size(), 2u);
    // The rating comes first in the list, which is the order in which the two were opened.
    EXPECT_EQ(canvases[0]->m_Type, PopupType::RATE);
    EXPECT_EQ(canvases[1]->m_Type, PopupType::UPDATE);
}

TEST_F(Dialogs, ResettingTheSceneTakesTheDialogWithIt) {
    Open(PopupType::CONNECTION_REQUIRED);
    // The dialog goes with the scene, while the manager outlives the reset.
    The<PopupController>().ResetScene();
    game->Wait(0.5);
    EXPECT_EQ(Canvases(), 0);
    EXPECT_TRUE(Velmora::VelmoraManager::Instance) << "the manager survives";
}

TEST_F(Dialogs, ADelayedCallRunsOnTheManagersScaledClock) {
    int calls = 0;
    // The call is tied to the manager and due after 1 second: not yet at 0.9, done at 1.1.
    Velmora::GameUtils::ExcuteFunction({&The<Velmora::VelmoraManager>(), [&] { ++calls; }}, 1);
    game->Wait(0.9);
    EXPECT_EQ(calls, 0);
    game->Wait(0.2);
    EXPECT_EQ(calls, 1);

    The<Velmora::VelmoraManager>().GetNode().Destroy();
    game->Frame();
    // Tied to the review manager, which is still alive, and due at once, so the missing SDK
    // manager is the only reason for it not to run.
    Velmora::GameUtils::ExcuteFunction({&The<InGameReviewManager>(), [&] { ++calls; }}, 0);
    game->Wait(0.5);
    EXPECT_EQ(calls, 1) << "nothing runs without the manager";
}

TEST_F(Dialogs, TheDeveloperSettingTurnsOnTheTestKeys) {
    // SetUp() has already started a game without this setting, so a new start is needed to apply
    // it. The test mode flag is not touched here.
    UseSettings(R"({"developer": true})");
    StartIn([](engine::Node& scene) { scenes::AddSdkManagers(scene); });
    game->Type("s");
    const auto canvases = engine::SceneManager::FindAll<PopupController>();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0]->m_Type, PopupType::UPDATE);
}

}  // namespace
