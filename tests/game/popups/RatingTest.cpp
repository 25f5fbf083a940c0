/*
 * Follows the rating panel through its outcomes: closed twice, rated with the top star, given a
 * low star, or closed by its backdrop. A scene with just the panel serves for these, and the
 * checks read the panel's fields and the flags it stores. The last test runs with ad services and
 * watches their log for the interstitial that a close brings, which may come only after the panel
 * has slid out.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/player/GameManager.h"
#include "game/popups/RateManager.h"
#include "platform/Platform.h"
#include "scenes/ingame/IngameViews.h"
#include "support/GameTest.h"
#include "support/fakes/ServicesRun.h"

namespace {

using NQ::Rate::RateManager;

class Rating : public GameTest {
protected:
    void SetUp() override {
        StartIn([](engine::Node& scene) { scenes::AddRatingPanel(scene); });
        game->Frame();
    }
    RateManager& Rate() { return *RateManager::Instance; }
    void Open() {
        // Level 99 is high enough for the panel to show. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(Rate().ShowPopupWithLevelCondition(99));
        game->Wait(0.3);
    }
    void Close() {
        game->Tap("RateManager.HidePopup");
        game->Wait(0.3);
    }
};

TEST_F(Rating, TheSecondCloseEndsTheAsking) {
    Open();
    Close();
    // The first close sets FirstRating without counting as rated; the second one counts as rated
    // and ends the asking.
    EXPECT_TRUE(platform::Store().Load("FirstRating", false));
    EXPECT_FALSE(RateManager::IsRated());
    EXPECT_FALSE(game->CanTap("RateManager.HidePopup")) << "the panel is gone";
    Open();
    Close();
    EXPECT_TRUE(RateManager::IsRated());
    EXPECT_FALSE(Rate().ShowPopupWithLevelCondition(99));
    EXPECT_FALSE(game->CanTap("RateManager.OnStarClick"));
}

TEST_F(Rating, TheTopStarRatesAtOnceAndGoesToTheStore) {
    Open();
    // The stars are numbered from 0, so #4 is the fifth.
    game->Tap("RateManager.OnStarClick#4");
    EXPECT_TRUE(RateManager::IsRated());
    EXPECT_TRUE(platform::Store().Load("FirstRating", false));
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Sheet.Close"); }, 3)) << "the store's review";
}

TEST_F(Rating, ALowStarUnfoldsTheFeedbackOnce) {
    Open();
    game->Tap("RateManager.OnStarClick#2");
    game->Wait(0.3);
    EXPECT_TRUE(Rate().showFB);
    EXPECT_EQ(Rate().feedbackObj->LocalScale(), engine::Vec2(1));
    EXPECT_FALSE(Rate().titleObject->IsActiveSelf());
    // A further tap still moves the lit stars, now up to index 3, but does not rate.
    game->Tap("RateManager.OnStarClick#3");
    EXPECT_TRUE(Rate().starsOn[3]->IsActiveSelf());
    EXPECT_FALSE(Rate().starsOn[4]->IsActiveSelf());
    EXPECT_FALSE(RateManager::IsRated());
}

TEST_F(Rating, TheBackdropClosesThePanelOnlyOnceItHasSlidIn) {
    ASSERT_TRUE(Rate().ShowPopupWithLevelCondition(99));
    // Raised directly, past the pointer, so the panel itself has to ignore a click that comes
    // while it slides in.
    Rate().btnBackdrop->onClick.Raise();
    EXPECT_TRUE(Rate().IsShowing());
    game->Wait(0.3);
    Rate().btnBackdrop->onClick.Raise();
    EXPECT_FALSE(Rate().IsShowing());
}

/// The panel with the real ad services behind it.
class RatingAds : public ServicesRun {};

TEST_F(RatingAds, AClosingAsksForTheRateCloseInterstitialOnceThePanelHasSlidOut) {
    StartWithAds(true, [](engine::Node& scene) { scenes::AddRatingPanel(scene); });
    GameManager::AllowInterstitials();
    ASSERT_TRUE(RateManager::Instance->ShowPopupWithLevelCondition(99));
    Wait(0.3);
    log->Take();

    TapGame("RateManager.HidePopup");
    EXPECT_THAT(log->Take(), testing::Not(testing::Contains("inters_call_show"))) << "still sliding out";
    // Take hands out only new lines, while log->lines keeps the earlier ones too; this marks where
    // the search for the request starts.
    const std::size_t before = log->lines.size();
    Wait(0.3);
    EXPECT_THAT(log->Take(), testing::Contains("inters_call_show").Times(1));
    const auto request = std::find(log->lines.begin() + long(before), log->lines.end(), "inters_call_show");
    ASSERT_NE(request, log->lines.end());
    // The parameters run parallel to the lines, so the request's index in one finds its entry in
    // the other.
    EXPECT_EQ(log->parameters[std::size_t(request - log->lines.begin())],
              (platform::Parameters{{"placement", std::string("Rate_Close")}, {"error", std::string()}}));
}

}  // namespace
