/*
 * Checks what the game screen displays: the counting score, the combo bonus, the next object and
 * the list of unlocked levels. `Hud` starts the screen and lets it settle, and `NextObject` adds
 * helpers that compare pictures by sprite name. The tests set off changes through the displays,
 * the spawner or the controller's events, then read the label, the sprite or the controller's
 * totals. Waiting times matter throughout, as the displays reach their final state over several
 * frames.
 */
#include "engine/ui/Text.h"
#include "game/box/BoxInspection.h"
#include "game/box/BoxTest.h"
#include "game/box/display/ComboCounter.h"
#include "game/box/display/NumberCounter.h"
#include "game/box/display/TargetDisplay.h"
#include "game/foundation/fitting/IconResize.h"

namespace {

class Hud : public BoxTest {
protected:
    void SetUp() override {
        StartAt("Game");
        game->Wait(2);  // the score has counted up, the strip has popped in
    }
    ComboCounter& Combo() { return *ComboCounter::Instance; }
    NumberCounter& Score() { return The<NumberCounter>(); }
    std::string Shown() { return Score().Text->GetText(); }
    /// The numbers that the label shows, one each frame, until it stops changing.
    std::vector<std::string> Count(int to) {
        std::vector<std::string> shown;
        Score().SetValue(to);
        // Read before a frame has run, because `SetValue` already shows the first step; otherwise
        // a count could lose its first number.
        shown.push_back(Shown());
        for (int frame = 0; frame < 90; ++frame) {
            game->Frame();
            if (Shown() != shown.back()) shown.push_back(Shown());
        }
        return shown;
    }
};

TEST_F(Hud, TheScoreCountsInAtMostThirtySteps) {
    std::vector<std::string> expected;
    // From 0 to 45 in at most thirty steps needs 45 / 30 = 1.5, rounded up to 2 a step: 2, 4 and
    // so on to 44, then a last shorter step to 45.
    for (int value = 2; value < 45; value += 2) expected.push_back(std::to_string(value));
    expected.push_back("45");
    EXPECT_EQ(Count(45), expected);
    // A distance of 7 fits into thirty steps of 1, and the label counts down as well as up.
    EXPECT_EQ(Count(38), (std::vector<std::string>{"44", "43", "42", "41", "40", "39", "38"}));
}

TEST_F(Hud, TheScoreEndsOnTheRealNumberWhenItsTargetIsSetAgainDuringACount) {
    Score().SetValue(600);
    game->Wait(0.2);
    // The second call names the same target while the label is still on its way, and must not
    // leave it at a number in between.
    Score().SetValue(600);
    game->Wait(1.5);
    EXPECT_EQ(Shown(), "600");
}

TEST_F(Hud, TheScoreFollowsThePointsOfTheGame) {
    GameController::OnGetPoint.Raise(120);
    game->Wait(1.5);
    EXPECT_EQ(Shown(), "120");
}

TEST_F(Hud, ASeriesOfMergesPaysItsBonusWhenTheWindowRunsOut) {
    struct Case {
        std::vector<int> levels;
        int bonus;
    };
    // The bonus is twice the sum of the levels after the first, times the number of merges. For 3
    // and 5 that is 2 x 5 x 2 = 20.
    const Case cases[] = {
        {{4}, 0},                      // one merge only opens the window
        {{3, 5}, 4 * 5},               // the first level never counts
        {{2, 3, 4, 5, 6, 7}, 6 * 50},  // 2 x (3 + 4 + 5 + 6 + 7), six times
    };
    for (const Case& series : cases) {
        // Points add up over the cases, so each bonus is measured as a difference.
        const int before = Game().point;
        for (int level : series.levels) {
            Combo().Count({0, 0}, level);
            // One second between merges keeps the series open; the 2.2 seconds after the last one
            // let the window run out and the bonus be paid.
            game->Wait(1);
        }
        game->Wait(2.2);
        EXPECT_EQ(Game().point - before, series.bonus) << series.levels.size() << " merges";
        EXPECT_FALSE(Combo().IsCounting());
    }
}

TEST_F(Hud, TheNextObjectShowsWhatTheSpawnerWillHandOut) {
    ASSERT_TRUE(BoxInspection::DropAt(0));
    game->Wait(1);
    EXPECT_EQ(TargetDisplay::Instance->ShownLevel(), TheSpawner().nextObjectData->level);
    TheSpawner().ResetGame();
    // The reset empties the box over time and the display first shows another level, so the
    // comparison has to wait for both to finish.
    game->Wait(4);
    EXPECT_EQ(TargetDisplay::Instance->ShownLevel(), TheSpawner().nextObjectData->level);
}

}  // namespace

namespace {

class NextObject : public Hud {
protected:
    TargetDisplay& Display() { return *TargetDisplay::Instance; }
    std::string Picture() { return Display().targetImage->image->sprite.Name(); }
    static std::string PictureOf(int level) {
        return ObjectCatalog::SelectedTheme().Level(level).sprite.Name();
    }
};

TEST_F(NextObject, TheResetShowsTheLevelAfterTheReachedOneAtOnceThenTheReachedOne) {
    // The first picture is the level after the reached one, but at least 5 and at most 11: 7 gives
    // 8, 11 stays 11, and 1 and 3 both give 5.
    const std::pair<int, int> reachedToFirst[] = {{7, 8}, {11, 11}, {1, 5}, {3, 5}};
    for (const auto& [reached, first] : reachedToFirst) {
        Game().currentLevel = reached;
        Display().ResetTarget();
        EXPECT_EQ(Picture(), PictureOf(first)) << "reached " << reached;
        game->Wait(0.8);
        EXPECT_EQ(Picture(), PictureOf(reached)) << "reached " << reached;
    }
}

TEST_F(NextObject, TheUnlockListRecordsEachNewLevelOnce) {
    EXPECT_TRUE(Display().GetTargetReachedList().empty());
    Display().OpenUnlockPopup(3);
    // Level 3 is too low to be recorded, so the list still has to be empty before level 6 comes
    // in.
    EXPECT_TRUE(Display().GetTargetReachedList().empty());
    Display().OpenUnlockPopup(6);
    Display().OpenUnlockPopup(6);
    Display().OpenUnlockPopup(7);
    const auto reached = Display().GetTargetReachedList();
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0]->level, 6);
    EXPECT_EQ(reached[1]->level, 7);
}

TEST_F(NextObject, AMergeOfTheHighestLevelAfterTheFailOpensNothingAndKeepsTheInput) {
    // Only the flag is set and OnGameOver is not raised, so the test depends on the merge itself
    // looking at `isGameOver`.
    Game().isGameOver = true;
    const float floor = Inside().min.y;
    Place(11, {0, floor + 1.6f});
    Place(11, {0, floor + 4.8f});
    game->Wait(2);
    EXPECT_TRUE(Objects().empty());
    EXPECT_FALSE(Display().isOpening);
    EXPECT_TRUE(Input()._isMoveEnable);
}

}  // namespace

namespace {

TEST_F(NextObject, WithoutAPopupTheHighestMergeClearsTheBoxAndTheGameGoesOn) {
    // With the popup reference empty, no popup can be closed to carry the game on; the display has
    // to start the reset itself.
    Display().unlockPopup = {};
    const float floor = Inside().min.y;
    Place(11, {0, floor + 1.6f});
    Place(11, {0, floor + 4.8f});
    Place(2, {-2.3f, floor + 0.4f});
    // Catches the short state between the merge and the end of the reset, in which the input must
    // be off.
    ASSERT_TRUE(game->WaitUntil([&] { return Display().isOpening; }, 2));
    EXPECT_FALSE(Input()._isMoveEnable);
    game->Wait(4);
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(Input()._isMoveEnable);
    EXPECT_EQ(Game().currentLevel, 1);
    // The two objects of level 11 pay 2 x 11 = 22, and the reset pays 2 for the level 2 object
    // that it clears.
    EXPECT_EQ(Game().totalCoin, 22 + 2);
    EXPECT_TRUE(BoxInspection::DropAt(0));
}

}  // namespace
