/*
 * Plays whole games on the full game screen, dropping objects at seeded random places until the
 * fail event fires or the cap on drops is reached. One test works through the pointer, pressing,
 * moving and releasing as a player does; the other drops through `BoxInspection` and checks while
 * it waits that the objects stay inside the glass. The fixture's OnFail subscription sets
 * `failed`, and both loops stop on it. The second test also compares the outcomes of two runs with
 * one seed.
 */
#include "engine/core/Random.h"
#include "game/box/BoxInspection.h"
#include "game/box/BoxTest.h"

namespace {

/// How a game went.
struct Outcome {
    int drops = 0;
    int topLevel = 0;
    int points = 0;
    bool operator==(const Outcome&) const = default;
};

class Games : public BoxTest {
protected:
    // Ends the loop for a game that never reaches the fail line; the checks on `failed` then
    // report it, where the loop alone would run on.
    static constexpr int kMostDrops = 600;

    void SetUp() override {
        // Made once for the whole test. `PlayRandomly` quits and starts the game again without
        // subscribing anew, so it relies on this subscription outlasting the restart.
        GameController::OnFail.Subscribe(&_listener, [this] { failed = true; });
    }

    /// Drops at random places, as a careless player would, until the fail line fires. On the way it
    /// checks that nothing leaves the glass.
    Outcome PlayRandomly(std::uint64_t seed) {
        Quit();  // each game from a fresh folder, so that none continues the one before
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // One number seeds both the game and the aim below, and it is set before the start, so a
        // repeated seed repeats the spawned objects as well as the places.
        options.seed = seed;
        StartAt("Game");
        game->Wait(1);
        // Cleared after the start; a flag left over from the game before would end the loop with
        // no drops.
        failed = false;
        engine::RandomStream aim(seed);
        Outcome outcome;
        const engine::Rect inside = Inside();
        while (!failed && outcome.drops < kMostDrops) {
            // Each pass without a drop advances one frame and then goes back to the loop's
            // condition, so a fail during the wait ends the game before another drop.
            if (!BoxInspection::CanDrop()) {
                game->Frame();
                for (const auto& object : Objects()) {
                    const engine::Vec2 at = object->GetNode().Position();
                    // A growing merge result may press its neighbours into the glass for a moment, never
                    // through.
                    EXPECT_TRUE(at.x >= inside.min.x && at.x <= inside.max.x && at.y >= inside.min.y)
                        << "a level " << object->data->level << " left the glass at " << at.x << ", " << at.y;
                }
                continue;
            }
            BoxInspection::DropAt(aim.Range(-2.7f, 2.7f));
            ++outcome.drops;
        }
        outcome.topLevel = Game().currentLevel;
        outcome.points = Game().point;
        return outcome;
    }

    std::vector<engine::Vec2> Positions() {
        std::vector<engine::Vec2> positions;
        for (const auto& object : Objects()) positions.push_back(object->GetNode().Position());
        return positions;
    }

    bool failed = false;

private:
    // Holds nothing; its address identifies the subscriber, which ties the subscription to the
    // fixture and not to an object of the scene.
    struct Listener : engine::Object {
    } _listener;
};

TEST_F(Games, AGamePlayedThroughThePointerRunsFromTheFirstDropToTheFail) {
    StartAt("Game");
    game->Wait(1);
    engine::RandomStream aim(7);
    int drops = 0;
    while (!failed && drops < kMostDrops) {
        ASSERT_TRUE(game->WaitUntil([] { return BoxInspection::CanDrop(); }, 5))
            << "after " << drops << " drops";
        const engine::Vec2 spawn = TheSpawner().SpawnPos();
        PressAt(spawn);
        MoveTo({aim.Range(-3.f, 3.f), spawn.y});
        game->Wait(0.3);
        game->Release();
        ++drops;
        // The result is not needed: the wait ends early at a fail, and otherwise lasts longer than
        // the two seconds until the next object.
        game->WaitUntil([&] { return failed; }, 2.2);
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_GT(drops, 20);
    EXPECT_GE(Game().currentLevel, 6);
    EXPECT_GT(Game().point, 0);
    RecordProperty("drops", drops);
}

TEST_F(Games, RandomGamesKeepTheirObjectsInTheGlassComeToRestAndRepeatForTheSameSeed) {
    const Outcome first = PlayRandomly(11);
    EXPECT_TRUE(failed);
    EXPECT_GE(first.drops, 60);
    EXPECT_GE(first.topLevel, 7);

    // A pile at rest stays still, once the last merges have settled.
    game->Wait(6);
    const std::vector<engine::Vec2> resting = Positions();
    game->Wait(2);
    const std::vector<engine::Vec2> later = Positions();
    // The two lists are compared by index, so a merge between them would make the pairs
    // meaningless.
    ASSERT_EQ(resting.size(), later.size());
    for (std::size_t i = 0; i < later.size(); ++i)
        EXPECT_LT(glm::distance(resting[i], later[i]), 0.005f) << i;
    // And at rest, nothing is pressed into the glass.
    const engine::Rect inside = Inside();
    for (const auto& object : Objects()) {
        const engine::Vec2 at = object->GetNode().Position();
        // Allows an overlap of 0.04: an object of radius 0.5 may have its centre 0.46 from the
        // glass.
        const float radius = object->GetRadius() - 0.04f;
        EXPECT_TRUE(at.x - radius >= inside.min.x && at.x + radius <= inside.max.x &&
                    at.y - radius >= inside.min.y)
            << "a level " << object->data->level << " is pressed into the glass at " << at.x << ", " << at.y;
    }

    const Outcome again = PlayRandomly(11);
    EXPECT_EQ(again, first);
    // The second seed's outcome is printed, not compared; its game still goes through the checks
    // on the glass.
    const Outcome other = PlayRandomly(12);
    std::cout << "[ games ] seed 11: " << first.drops << " drops, level " << first.topLevel
              << "; seed 12: " << other.drops << " drops, level " << other.topLevel << "\n";
}

}  // namespace
