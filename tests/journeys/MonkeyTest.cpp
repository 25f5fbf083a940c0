/*
 * Lets a seeded random player loose on the game from its first start and has a watcher check the
 * game after each act. The loop is bounded by game time, counted in frames, and not by the number
 * of acts. A fault fails the test with the latest acts and the seed; a requested quit starts the
 * game again and the same player goes on. At the end a summary of the run is printed.
 */
#include <deque>
#include <iostream>
#include <map>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/box/BoxInspection.h"
#include "journeys/GameWatch.h"
#include "journeys/JourneyLength.h"
#include "journeys/Monkey.h"
#include "support/GameTest.h"

namespace {

constexpr int kShortSeeds = 3;
constexpr double kShortSeconds = 40;
constexpr double kLongSeconds = 30 * 60;
/// The acts told when a run fails.
constexpr std::size_t kStoryLength = 40;

/// A random player from the very first start, one seed a test.
class MonkeyJourney : public GameTest, public testing::WithParamInterface<int> {
protected:
    MonkeyJourney() {
        options.seed = GetParam();
        options.now = engine::DateTime(2030, 5, 10, 9, 0, 0);
    }
};

TEST_P(MonkeyJourney, NeverCrashesStrandsOrBreaksTheGame) {
    // Without the long form, seeds 1 to 3 play 40 seconds each and the others are skipped; with it
    // each seed plays 30 minutes.
    if (GetParam() > kShortSeeds && !journeys::LongForm())
        GTEST_SKIP() << "Set TUMBLEJAR_LONG=1 to run every seed";
    const double length = journeys::LongForm() ? kLongSeconds : kShortSeconds;

    journeys::Monkey monkey(GetParam());
    journeys::GameWatch watch;
    std::deque<std::string> story;
    std::map<std::string, int> actsByScene;
    double played = 0;
    int acts = 0, relaunches = 0, drops = 0, bestPoints = 0;
    StartFromBoot();
    while (played < length) {
        const long framesBefore = engine::Time::FrameCount();
        story.push_back(monkey.Act(*game));
        if (story.size() > kStoryLength) story.pop_front();
        ++acts;
        ++actsByScene[engine::SceneManager::ActiveSceneName()];
        drops += story.back().starts_with("drop at") && !story.back().ends_with("s") ? 1 : 0;
        if (const auto box = BoxInspection::Describe(); !box.is_null())
            bestPoints = std::max(bestPoints, box["point"].get<int>());

        const std::string fault = watch.Check(*game, monkey.Paused());
        // Sixty frames count as one second, so 90 frames add 1.5. An act that runs no frame adds
        // nothing to the length.
        played += double(engine::Time::FrameCount() - framesBefore) / 60;
        if (!fault.empty()) {
            std::string told;
            for (const std::string& act : story) told += "  " + act + "\n";
            FAIL() << fault << "\nafter " << acts << " acts of seed " << GetParam() << ", the last of them:\n"
                   << told;
        }
        // A player who quit comes back.
        if (engine::Engine::Get().IsQuitRequested()) {
            StartFromBoot();
            // The player's flags and the watcher's memory belong to the copy that quit, so both
            // are reset before the next act.
            monkey.Relaunched();
            watch.Forget();
            ++relaunches;
        }
    }
    std::cout << "seed " << GetParam() << ": " << acts << " acts over " << played / 60 << " game minutes, "
              << drops << " drops, best game " << bestPoints << " points, " << relaunches
              << " relaunches; acts by scene:";
    for (const auto& [scene, count] : actsByScene) std::cout << " " << scene << " " << count;
    std::cout << "\n";
}

// Range leaves out its end, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(1, 21));

}  // namespace
