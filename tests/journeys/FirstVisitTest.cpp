#include "journeys/Reach.h"
#include "support/GameTest.h"

namespace {

/// A newcomer's first home screen, where a lesson points at the play button.
class FirstVisit : public GameTest {
protected:
    FirstVisit() { options.now = engine::DateTime(2030, 5, 10, 9, 0, 0); }
};

// The lesson comes in a few frames after the app-open ad closes. A popup opened in those frames
// would lie over the play button that the lesson waits for, while the lesson's mask takes every
// other tap: the newcomer must find the lesson there first, or a way out.
TEST_F(FirstVisit, APopupOpenedJustBeforeTheLessonLeavesTheNewcomerAWayOn) {
    StartFromBoot();
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Consent.Accept"); }));
    game->Tap("Consent.Accept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Ad.Close"); }));
    game->Tap("Ad.Close");
    // A player who taps the leaderboard button as fast as the screen lets them.
    for (int frame = 0; frame < 40; ++frame) {
        if (game->CanTap("RankingPopup.OpenPopup")) game->Tap("RankingPopup.OpenPopup");
        game->Frame();
    }
    game->Wait(5);
    EXPECT_FALSE(game->Controls().empty()) << "Nothing on the screen can be tapped";
}

}  // namespace
