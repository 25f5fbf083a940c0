#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/Random.h"
#include "game/box/BoxInspection.h"
#include "game/box/BoxTest.h"
#include "journeys/JourneyLength.h"
#include "support/ScratchFolder.h"

namespace {

/// A couple of seeds keep the check quick; TUMBLEJAR_LONG=1 plays enough games to measure the balance.
constexpr int kShortSeeds = 2;
constexpr int kLongSeeds = 10;
/// Games played at once, each in a process of its own.
constexpr std::size_t kSideBySide = 4;

/// How one game went, up to its first fail.
struct Outcome {
    int drops = 0;
    int points = 0;
    int coins = 0;  ///< The game's coins and the rewards for merging two of the highest level.
    int topLevel = 0;
    std::string refused;  ///< What stopped the player, if anything did.
};

/// What a player knows of an object in the box when it aims.
struct Seen {
    int level;
    engine::Vec2 at;
    float radius;
};

/// Plays seeded games through the pointer, as a careless player or as a sensible one, to show that
/// the box rewards aiming and to measure what a game pays.
class Bot : public BoxTest {
protected:
    static constexpr int kMostDrops = 1500;
    /// Longer than the next object takes to come, shorter than a player takes to close a popup.
    static constexpr double kHoldUp = 1;

    enum class Style { Random, Bot };

    void SetUp() override {
        GameController::OnFail.Subscribe(&_listener, [this] { _failed = true; });
    }

    /// One game, in a process of its own with a fresh folder of its own, so that none continues another.
    Outcome Play(Style style, std::uint64_t seed) {
        options.seed = seed;
        LaunchAsRegular();  // with the tutorials seen, so that nothing covers the box
        StartAt("Game");
        game->Wait(1);
        _failed = false;
        const int wallet = Player().currentCoin;
        engine::RandomStream aim(seed * 7919 + 1);
        Outcome outcome;
        while (!_failed && outcome.drops < kMostDrops) {
            // Asking what can be tapped costs more than a frame: only a hold-up is looked into.
            if (!game->WaitUntil([&] { return _failed || BoxInspection::CanDrop(); }, kHoldUp)) {
                if (game->CanTap("UnlockMaxPopup.ClosePopup")) {
                    game->Tap("UnlockMaxPopup.ClosePopup");
                    outcome.topLevel = Spawner::MAXLEVEL;
                }
                continue;
            }
            if (_failed) break;
            const float x = style == Style::Random ? aim.Range(Inside().min.x, Inside().max.x) : Aim();
            try {
                game->Drop(x);
            } catch (const playtest::Refused& refused) {
                outcome.refused = fmt::format("after {} drops: {}", outcome.drops, refused.what());
                break;
            }
            ++outcome.drops;
            outcome.topLevel = std::max(outcome.topLevel, Game().currentLevel);
        }
        outcome.topLevel = std::max(outcome.topLevel, Game().currentLevel);
        outcome.points = Game().point;
        // The highest-level rewards went into the wallet; the rest is paid by the results panel.
        outcome.coins = Player().currentCoin - wallet + Game().totalCoin;
        return outcome;
    }

    /// Aims straight at an equal object the held one would touch first, or lands it beside one; failing
    /// that, lays it low, on nothing much smaller, with the large levels kept to the right and the small
    /// to the left.
    float Aim() {
        const DropObject& held = *TheSpawner().GetCurrent();
        const int level = held.data->level;
        const float radius = held.GetRadius();
        const engine::Rect inside = Inside();
        std::vector<Seen> box;
        for (const auto& object : Objects())
            if (object->data && object->isAble)
                box.push_back({object->data->level, object->GetNode().Position(), object->GetRadius()});

        const float low = inside.min.x + radius + 0.02f;
        const float high = inside.max.x - radius - 0.02f;
        // Where this level belongs on the slope from small (left) to large (right).
        const float home = low + (high - low) * std::clamp((level - 1) / 5.f, 0.f, 1.f);
        constexpr int kSteps = 48;
        float best = 0;
        float bestScore = -1e9f;
        for (int step = 0; step <= kSteps; ++step) {
            const float x = low + (high - low) * float(step) / kSteps;
            float landing = inside.min.y + radius;
            const Seen* touched = nullptr;
            for (const Seen& other : box) {
                const float reach = radius + other.radius;
                const float dx = std::abs(other.at.x - x);
                if (dx >= reach) continue;
                const float y = other.at.y + std::sqrt(reach * reach - dx * dx);
                if (y > landing) {
                    landing = y;
                    touched = &other;
                }
            }
            float score = -landing * 3 - std::abs(x - home) * 1.5f;
            if (touched && touched->level == level) {
                score = 1000 - std::abs(touched->at.x - x) - touched->at.y;
            } else if (const float gap = GapToEqual(box, level, {x, landing}, radius); gap < 0.3f) {
                score = 500 - gap * 10 - landing;  // it will roll against an equal one
            } else if (touched && touched->level < level) {
                score -= float(level - touched->level) * 2;  // don't bury the small ones
            } else if (touched && touched->level == level + 1) {
                score += 2;  // a slope of levels merges on from one end
            }
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return best;
    }

    /// How far the object landing at `at` would stay from the nearest object of its level.
    static float GapToEqual(const std::vector<Seen>& box, int level, engine::Vec2 at, float radius) {
        float gap = 1e9f;
        for (const Seen& other : box)
            if (other.level == level)
                gap = std::min(gap, glm::distance(other.at, at) - radius - other.radius);
        return gap;
    }

    static void Print(const char* who, std::uint64_t seed, const Outcome& outcome) {
        std::cout << "[ bot ] " << std::setw(6) << who << " seed " << std::setw(2) << seed << ": "
                  << std::setw(4) << outcome.drops << " drops, " << std::setw(6) << outcome.points
                  << " points, " << std::setw(5) << outcome.coins << " coins, level " << outcome.topLevel
                  << "\n";
    }

    struct Planned {
        Style style;
        std::uint64_t seed;
    };

    /// Plays the games side by side, each in a child process, and returns their outcomes in order.
    std::vector<Outcome> PlayAll(const std::vector<Planned>& games) {
        std::vector<Outcome> outcomes;
        for (std::size_t first = 0; first < games.size(); first += kSideBySide) {
            std::vector<std::pair<pid_t, int>> running;
            for (std::size_t i = first; i < std::min(games.size(), first + kSideBySide); ++i)
                running.push_back(PlayInChild(games[i]));
            for (const auto& [child, pipe] : running) outcomes.push_back(Await(child, pipe));
        }
        return outcomes;
    }

    /// Plays the seeds with both players and returns the sums, random first.
    std::pair<Outcome, Outcome> Compare(int seeds) {
        std::vector<Planned> games;
        for (int seed = 1; seed <= seeds; ++seed) {
            for (Style style : {Style::Random, Style::Bot}) games.push_back({style, std::uint64_t(seed)});
        }
        const std::vector<Outcome> outcomes = PlayAll(games);
        Outcome random;
        Outcome bot;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const Outcome& outcome = outcomes[i];
            const bool careless = games[i].style == Style::Random;
            Print(careless ? "random" : "bot", games[i].seed, outcome);
            EXPECT_EQ(outcome.refused, "") << "seed " << games[i].seed;
            Outcome& sum = careless ? random : bot;
            sum.drops += outcome.drops;
            sum.points += outcome.points;
            sum.coins += outcome.coins;
            sum.topLevel = std::max(sum.topLevel, outcome.topLevel);
        }
        std::cout << "[ bot ] over " << seeds << " seeds, random: " << random.drops / seeds << " drops, "
                  << random.coins / seeds << " coins a game; bot: " << bot.drops / seeds << " drops, "
                  << bot.coins / seeds << " coins a game\n";
        return {random, bot};
    }

private:
    std::pair<pid_t, int> PlayInChild(const Planned& chosen) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe for a game");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process for a game");
        if (child > 0) {
            close(ends[1]);
            return {child, ends[0]};
        }
        close(ends[0]);
        std::string told;
        {
            const ScratchFolder own("bot");
            options.dataDir = own.Path().string();
            try {
                const Outcome outcome = Play(chosen.style, chosen.seed);
                told = fmt::format("{} {} {} {} {}", outcome.drops, outcome.points, outcome.coins,
                                   outcome.topLevel, outcome.refused);
            } catch (const std::exception& error) {
                told = fmt::format("0 0 0 0 {}", error.what());
            }
            Quit();  // before its folder goes
        }
        for (std::size_t sent = 0; sent < told.size();) {
            const ssize_t wrote = write(ends[1], told.data() + sent, told.size() - sent);
            if (wrote <= 0) break;
            sent += std::size_t(wrote);
        }
        _exit(0);  // the child leaves the test's own teardown to the parent
    }

    static Outcome Await(pid_t child, int pipe) {
        std::string told;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe, buffer, sizeof buffer)) > 0;)
            told.append(buffer, std::size_t(got));
        close(pipe);
        int status = 0;
        waitpid(child, &status, 0);
        Outcome outcome;
        std::istringstream in(told);
        if (!WIFEXITED(status) ||
            !(in >> outcome.drops >> outcome.points >> outcome.coins >> outcome.topLevel)) {
            outcome.refused = "the game ended without an outcome: " + told;
            return outcome;
        }
        std::getline(in >> std::ws, outcome.refused);
        return outcome;
    }

    struct Listener : engine::Object {
    } _listener;
    bool _failed = false;
};

TEST_F(Bot, AimingAtEqualObjectsOutlastsAndOutscoresDroppingAtRandom) {
    const auto [random, bot] = Compare(journeys::LongForm() ? kLongSeeds : kShortSeeds);
    EXPECT_GT(bot.drops, random.drops);
    EXPECT_GT(bot.points, random.points);  // points vary the most from game to game
    EXPECT_GT(bot.coins, random.coins * 13 / 10);
    EXPECT_GE(bot.topLevel, random.topLevel);
}

}  // namespace
