#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "journeys/CommitReporter.h"
#include "journeys/JourneyLength.h"
#include "journeys/Monkey.h"
#include "journeys/Reach.h"
#include "journeys/StoreSnapshot.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace {

using nlohmann::json;

constexpr int kShortBatches = 1;
constexpr int kShortKills = 4;
constexpr int kLongKills = 50;  ///< In each of ten batches: 500 in all.
/// Kills fall somewhere in the first this many commits of a run: the splash, home, the shop, a game.
constexpr int kLatestKill = 900;
/// A run that says nothing for this long, in real time, has hung.
constexpr int kSilenceMs = 120'000;
/// How a report of a commit begins: `{"commit":` and its mark.
constexpr char kCommitStart[] = R"({"commit":)";

/// What the parent saw of one run of the game before it killed it.
struct KilledRun {
    std::optional<json> last;  ///< The last whole report.
    std::string error;
    bool killed = false;
};

/// The shopper: mostly taps, on the controls of home, the shop, the wheel and the daily reward.
journeys::Monkey Shopper(std::uint64_t seed) {
    journeys::Monkey::Weights weights;
    weights.tapControl = 60;
    weights.tapPoint = 5;
    weights.drag = 3;
    weights.drop = 12;
    weights.wait = 5;
    return journeys::Monkey(seed, weights);
}

/// The real game is killed without warning, again and again, on one data folder.
class KilledGame : public GameTest, public testing::WithParamInterface<int> {
protected:
    KilledGame() { options.now = engine::DateTime(2030, 5, 10, 9, 0, 0); }

    /// A regular player with money to spend, so that the shop sells.
    void PrepareRegular() {
        LaunchAsRegular();
        UserData player;
        player.currentCoin = 50'000;
        player.isFirstTimeOpen = false;
        GameTool::SaveUserData(player);
        platform::Store().Commit();
        Quit();
    }
    json StoredNow() {
        Launch();
        json snapshot = journeys::StoreSnapshot();
        snapshot["mark"] = platform::Store().Load<std::int64_t>(journeys::CommitReporter::kMarkKey, -1);
        Quit();
        return snapshot;
    }

    /// In a child: plays from the splash as a shopper, reporting each commit, until it is killed.
    [[noreturn]] void PlayUntilKilled(int pipe, int kill) {
        try {
            app::Options child = options;
            child.seed = std::uint64_t(kill + 1);
            // Some hours pass between sessions, so the daily reward and the wheel come round again.
            child.now = options.now->AddHours(7.0 * kill);
            playtest::Driver game(child);
            auto& reporter = engine::Engine::Install<journeys::CommitReporter>(pipe, MarkBase(kill));
            game.Start("Boot");
            journeys::Monkey shopper = Shopper(std::uint64_t(kill) * 7919 + 1);
            for (int act = 0; act < 100'000 && !engine::Engine::Get().IsQuitRequested(); ++act)
                shopper.Act(game);
            reporter.Tell(R"({"ended":true})");
        } catch (const std::exception& error) {
            const std::string line = json{{"error", error.what()}}.dump() + "\n";
            [[maybe_unused]] const auto ignored = write(pipe, line.data(), line.size());
            _exit(2);
        }
        _exit(0);
    }
    static long MarkBase(int kill) { return long(kill) * 1'000'000; }

    /// Reads the child's reports and kills it after commit `at`.
    static KilledRun KillAfter(pid_t child, int pipe, long at) {
        KilledRun run;
        std::string pending, lastLine;
        char buffer[1 << 16];
        for (;;) {
            pollfd wait{pipe, POLLIN, 0};
            if (poll(&wait, 1, kSilenceMs) <= 0) {
                kill(child, SIGKILL);
                run.error = "the game hung";
            }
            const ssize_t got = read(pipe, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, std::size_t(got));
            // Only the mark is read at once, so that the child never waits on a full pipe.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
                 pending.erase(0, end + 1)) {
                std::string line = pending.substr(0, end);
                if (!line.starts_with(kCommitStart)) {
                    const json said = json::parse(line, nullptr, false);
                    if (said.contains("error")) run.error = said["error"];
                    continue;
                }
                const long mark = std::strtol(line.c_str() + sizeof kCommitStart - 1, nullptr, 10);
                lastLine = std::move(line);
                if (!run.killed && mark >= at) {
                    kill(child, SIGKILL);
                    run.killed = true;
                }
            }
        }
        if (!lastLine.empty()) run.last = json::parse(lastLine);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
            run.error = "the game crashed with signal " + std::to_string(WTERMSIG(status));
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && run.error.empty()) run.error = "the game failed";
        return run;
    }
};

TEST_P(KilledGame, AlwaysStartsAgainWithNothingLostButTheLastFrame) {
    if (GetParam() >= kShortBatches && !journeys::LongForm())
        GTEST_SKIP() << "Set TUMBLEJAR_LONG=1 for 500 kills";
    const int kills = journeys::LongForm() ? kLongKills : kShortKills;
    std::mt19937 random(GetParam());
    PrepareRegular();
    json before = StoredNow();
    int killedInPlay = 0, ownEnds = 0, lastFrameLost = 0;

    for (int round = 0; round < kills; ++round) {
        const int kill = GetParam() * kLongKills + round;
        SCOPED_TRACE("kill " + std::to_string(kill));
        const long at = MarkBase(kill) + std::uniform_int_distribution<long>(0, kLatestKill)(random);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            PlayUntilKilled(ends[1], kill);
        }
        close(ends[1]);
        const KilledRun run = KillAfter(child, ends[0], at);
        close(ends[0]);
        ASSERT_EQ(run.error, "");
        killedInPlay += run.killed;
        ownEnds += !run.killed;

        // The store left behind holds the last commit that was told, or one more.
        const json after = StoredNow();
        const long told = run.last ? (*run.last)["commit"].template get<long>() : -1;
        const long mark = after["mark"];
        json stored = after;
        stored.erase("mark");
        EXPECT_EQ(journeys::ImpossibleIn(stored), "");
        if (!run.last) {
            EXPECT_TRUE(mark == before["mark"] || mark == MarkBase(kill)) << "mark " << mark;
            if (mark == before["mark"]) {
                json was = before;
                was.erase("mark");
                EXPECT_EQ(stored, was) << "Killed before its first commit, the game still changed the store";
            }
        } else if (mark == told) {
            EXPECT_EQ(stored, (*run.last)["store"]) << "The store differs from its last commit, " << mark;
        } else {
            EXPECT_EQ(mark, told + 1)
                << "More than the last frame was lost, or more than was written came back";
            ++lastFrameLost;
        }

        // And the game starts again on it, to a home screen that says nothing of a broken save.
        engine::Log::TakeLines();
        options.now = options.now->AddHours(7);
        StartFromBoot();
        ASSERT_TRUE(journeys::Reach(*game, "Home")) << "The game didn't start again";
        for (const std::string& line : engine::Log::TakeLines()) {
            EXPECT_EQ(line.find("not a readable store"), std::string::npos) << line;
        }
        Quit();
        before = StoredNow();
        if (testing::Test::HasFailure()) break;
    }
    std::cout << "batch " << GetParam() << ": " << kills << " runs, " << killedInPlay << " killed in play, "
              << ownEnds << " ended of themselves, " << lastFrameLost
              << " killed between a commit and its report\n";
}

INSTANTIATE_TEST_SUITE_P(Batches, KilledGame, testing::Range(0, 10));

}  // namespace
