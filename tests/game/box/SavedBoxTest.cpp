/*
 * Checks how a game is stored and brought back: its objects, points and coins over restarts, and
 * what becomes of damaged, discarded or finished games. Tests that need a certain record call
 * `Launch` first, write to the store, and only then start the game scene, which reads it.
 * `Restart` quits and starts again on the same folder, so what comes back has been through the
 * store.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/box/BoxInspection.h"
#include "game/box/BoxTest.h"
#include "game/box/SavedBox.h"
#include "platform/Platform.h"

namespace {

class SavedBoxes : public BoxTest {
protected:
    /// A record of the saved box, as the store holds it.
    static platform::Record Entry(const std::string& id, int level, nlohmann::json x, nlohmann::json y) {
        // The coordinates are passed as JSON values, not floats, so that a test can store a text
        // where a number belongs.
        return platform::Record(
            nlohmann::json{{"ID", id}, {"level", level}, {"position", {{"x", x}, {"y", y}}}});
    }
    /// Drops at random until the box holds that many objects, then lets them settle.
    void Fill(int objects) {
        // Merges shrink the count, so this may take more drops than `objects`, and the last merges
        // while settling may leave fewer.
        while (int(Objects().size()) < objects) {
            ASSERT_TRUE(game->WaitUntil([] { return BoxInspection::CanDrop(); }, 5));
            BoxInspection::DropAt(engine::Random::Range(-2.5f, 2.5f));
        }
        game->Wait(4);
    }
    void Restart() {
        Quit();
        StartAt("Game");
        game->Wait(1);
    }
    std::vector<engine::Vec2> Positions() {
        std::vector<engine::Vec2> positions;
        for (const auto& object : Objects()) positions.push_back(object->GetNode().Position());
        return positions;
    }
};

TEST_F(SavedBoxes, ABoxComesBackWhereItWasAndStaysThereOverRestarts) {
    StartAt("Game");
    game->Wait(1);
    Fill(12);
    const std::vector<int> levels = Levels();
    const int points = Game().point;
    Restart();
    // The later restarts are measured against the first one, so that a small shift on each load
    // would add up over the four and show.
    const std::vector<engine::Vec2> first = Positions();
    ASSERT_EQ(Levels(), levels);
    EXPECT_EQ(Game().point, points);

    for (int restart = 0; restart < 4; ++restart) Restart();
    const std::vector<engine::Vec2> last = Positions();
    // Equal levels in equal order also make sure that the positions below are compared object by
    // object.
    ASSERT_EQ(Levels(), levels);
    for (std::size_t i = 0; i < last.size(); ++i) EXPECT_LT(glm::distance(first[i], last[i]), 0.05f) << i;
}

TEST_F(SavedBoxes, DamagedEntriesAreLeftOutOrMendedAndTheRestComesBack) {
    Launch();
    const float floorY = -2;  // inside the glass wherever the layout puts it, as the check below shows
    // Of the five entries three come back. The unknown "lost" and the one with a text for x are
    // left out; the one at x = 40 is kept and moved inside the right wall.
    platform::Store().Save<std::vector<platform::Record>>(
        "InGameData",
        {Entry("reef_3", 3, -1.5, floorY), Entry("bomb", 0, 0.2, floorY), Entry("lost", 15, 0, 0),
         Entry("reef_4", 4, "left", floorY), Entry("reef_2", 2, 40, floorY)});
    StartAt("Game");
    game->Frame();  // the layout has run, and nothing has fallen yet
    ASSERT_EQ(Objects().size(), 3u);
    EXPECT_EQ(Objects()[0]->data->level, 3);
    EXPECT_EQ(Objects()[1]->data->ID, "bomb");
    EXPECT_EQ(Objects()[2]->data->level, 2);
    EXPECT_LE(Objects()[2]->GetNode().Position().x, Inside().max.x - Objects()[2]->GetRadius() + 0.01f);
}

TEST_F(SavedBoxes, AThemeThatDoesNotExistPlaysTheDefaultOne) {
    Launch();
    UserData record;
    record.currentObjectThemeID = "no such theme";
    GameTool::SaveUserData(record);
    // The entry names an object of another theme. Its level 5 decides what comes back, so it
    // appears as the default theme's "reef_5".
    SavedBox::Save({{"orbit_5", 5, {0, -1}}});
    StartAt("Game");
    game->Wait(1);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects()[0]->data->ID, "reef_5");
    EXPECT_EQ(TheSpawner().GetCurrent()->data->ID.substr(0, 5), "reef_");
}

TEST_F(SavedBoxes, AGameThrownAwayStaysAwayWhateverTheSceneStillDoes) {
    StartAt("Game");
    game->Wait(1);
    Fill(5);
    // Makes sure there is a saved box to throw away; without one the test would prove nothing.
    ASSERT_TRUE(SavedBox::Exists());
    Game().NewGame();
    Place(8, {0, 0});  // a new highest level would save
    // Going to the background, coming back and quitting are moments at which a running game may
    // save, and none of them may bring the discarded one back.
    game->App().SetInBackground(true);
    game->App().SetInBackground(false);
    Quit();

    Launch();
    EXPECT_FALSE(SavedBox::Exists());
    EXPECT_EQ(GameTool::LoadUserData().currentLevel, 1);
}

TEST_F(SavedBoxes, AGameThatEndedComesBackAsAFreshOne) {
    Launch();
    UserData record;
    record.isGameFailed = true;
    record.currentLevel = 8;
    record.currentPoint = 900;
    record.ingameTotalCoin = 40;
    record.canContinue = false;
    record.secondChance = false;
    GameTool::SaveUserData(record);
    // The store holds two objects beside the failed record, and the failed flag must win over
    // them.
    SavedBox::Save({{"reef_5", 5, {0, -1}}, {"reef_7", 7, {1, -1}}});
    StartAt("Game");
    game->Frame();

    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(Game().point, 0);
    EXPECT_EQ(Game().totalCoin, 0);
    EXPECT_TRUE(Game().canContinue);
    EXPECT_LT(Game().currentLevel, 8) << "only the held object's level may count";
    // Read from the store again, since a fresh start held in memory alone would be lost at the
    // next launch.
    const UserData stored = GameTool::LoadUserData();
    EXPECT_FALSE(stored.isGameFailed) << "the home screen may offer this game again";
    EXPECT_TRUE(stored.secondChance);
    EXPECT_EQ(stored.currentPoint, 0);
    EXPECT_EQ(stored.ingameTotalCoin, 0);
    EXPECT_TRUE(SavedBox::Load().empty());
}

TEST_F(SavedBoxes, PointsAndCoinsStopAtTheLargestCount) {
    StartBox();
    // 5 below the limit plus 100 points, and 1 below it plus 10 coins, would both overflow; the
    // counts must stop at the largest value and not wrap to negative.
    Game().point = INT32_MAX - 5;
    Game().totalCoin = INT32_MAX - 1;
    GameController::OnGetPoint.Raise(100);
    Game().CollectCoint(10);
    EXPECT_EQ(Game().point, INT32_MAX);
    EXPECT_EQ(Game().totalCoin, INT32_MAX);
}

}  // namespace
