/*
 * Checks that routines, tweens, listeners and delayed calls end with the node or component they
 * belong to, and how they follow scaled and paused time. Components write labelled lines into one
 * shared list, and each test steps the engine by hand, then compares that list, or values its own
 * callbacks changed, with what should have happened by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Node;

/// Writes down what happens to it, so that a test can read the order.
class Diary : public engine::Component {
public:
    // Shared by all diaries, so one list shows the order of events across nodes. It outlives each
    // fixture, which therefore clears it first.
    static inline std::vector<std::string> lines;
    static inline engine::Event<> OnRaise;

    std::string label;

    // Step n is written n seconds after the start, and the done line one wait after the last step:
    // Count(5) writes steps at 0 to 4 s and ends at 5 s.
    engine::Routine Count(int steps) {
        for (int step = 0; step < steps; ++step) {
            lines.push_back(label + " step " + std::to_string(step));
            co_await engine::Seconds(1);
        }
        lines.push_back(label + " done");
    }

    engine::Routine DestroyMyselfAfter(double seconds) {
        co_await engine::Seconds(seconds);
        GetNode().Destroy();
        // Reads a member after Destroy, so the component must outlive the call at least until the
        // routine next suspends.
        lines.push_back(label + " goes on after asking to be destroyed");
        co_await engine::NextFrame();
        lines.push_back(label + " woke after its destruction");
    }

protected:
    void Start() override { lines.push_back(label + " start"); }
    void OnDestroy() override { lines.push_back(label + " destroyed"); }
};

/// An engine with a scene of nodes with diaries, stepped a sixtieth of a second at a time.
class Lifetime : public testing::Test {
protected:
    // The engine member is already constructed when this body runs, so the scene is loaded with an
    // engine in place.
    Lifetime() {
        Diary::lines.clear();
        engine::SceneManager::Register("Lifetime", [](Node&) {});
        engine::SceneManager::LoadSceneNow("Lifetime");
    }

    Diary& Make(const std::string& label) {
        Diary& diary = engine::SceneManager::CreateNode(label).Add<Diary>();
        // Set only after Add returns: a line written during Add would lack the label.
        diary.label = label;
        return diary;
    }
    void Step(double seconds) {
        // Counts frames, not game time, so scaling or pausing doesn't change how many are run. The
        // small tolerance keeps rounding in the sum from adding a frame: 1.5 s is 90 frames.
        for (double passed = 0; passed < seconds - 1e-6; passed += engine::Engine::kFixedStep) engine.Frame();
    }

    engine::Engine engine;
};

TEST_F(Lifetime, ARoutineRunsItsFirstStepAtOnceAndEndsWithItsOwner) {
    Diary& keeper = Make("keeper");
    Diary& doomed = Make("doomed");
    keeper.StartRoutine(keeper.Count(5));
    doomed.StartRoutine(doomed.Count(5));
    // The exact match also shows that no Start has run before the first frame.
    EXPECT_EQ(Diary::lines, (std::vector<std::string>{"keeper step 0", "doomed step 0"}));

    Step(1.5);
    doomed.GetNode().Destroy();
    doomed.GetNode().Destroy();  // idempotent
    Step(5);
    // Step 2 was due at 2 s, half a second after the node was destroyed.
    EXPECT_EQ(std::count(Diary::lines.begin(), Diary::lines.end(), "doomed step 2"), 0);
    EXPECT_EQ(std::count(Diary::lines.begin(), Diary::lines.end(), "doomed destroyed"), 1);
    EXPECT_EQ(Diary::lines.back(), "keeper done");
}

TEST_F(Lifetime, ARoutineThatDestroysItsOwnNodeFinishesThatStepAndNoMore) {
    Diary& diary = Make("self");
    diary.StartRoutine(diary.DestroyMyselfAfter(0.5));
    Step(2);
    EXPECT_NE(
        std::find(Diary::lines.begin(), Diary::lines.end(), "self goes on after asking to be destroyed"),
        Diary::lines.end());
    EXPECT_EQ(std::find(Diary::lines.begin(), Diary::lines.end(), "self woke after its destruction"),
              Diary::lines.end());
}

TEST_F(Lifetime, ATweenEndsWithItsNodeAndItsCompletionNeverRuns) {
    Diary& owner = Make("owner");
    Node& moving = engine::SceneManager::CreateNode("moving");
    bool completed = false;
    engine::tween::Move(moving, {10, 0}, 1).OnComplete({&owner, [&] { completed = true; }});
    Step(0.5);
    const float halfway = moving.Position().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 10);
    moving.Destroy();
    Step(1);
    EXPECT_FALSE(completed);

    // The reverse case: the moving node lives and its tween finishes, but the completion's owner
    // is gone.
    Node& second = engine::SceneManager::CreateNode("second");
    engine::tween::Move(second, {10, 0}, 1).OnComplete({&owner, [&] { completed = true; }});
    owner.GetNode().Destroy();  // the one who asked for the completion is gone
    Step(1.5);
    EXPECT_FLOAT_EQ(second.Position().x, 10);
    EXPECT_FALSE(completed);
}

TEST_F(Lifetime, ARaiseBearsListenersThatDestroyOthersOrSubscribeMore) {
    Diary& first = Make("first");
    Diary& second = Make("second");
    Diary& third = Make("third");
    std::vector<std::string> heard;
    engine::Ref<Diary> victim(&second);
    first.Listen(Diary::OnRaise, [&] {
        heard.push_back("first");
        // The reference reads as empty on the second raise, so the node is destroyed only once.
        if (victim) victim->GetNode().Destroy();
        third.Listen(Diary::OnRaise, [&] { heard.push_back("late"); });
    });
    second.Listen(Diary::OnRaise, [&] { heard.push_back("second"); });
    third.Listen(Diary::OnRaise, [&] { heard.push_back("third"); });

    Diary::OnRaise.Raise();
    // The second diary loses its turn though it was subscribed when the raise began, and the late
    // listener has to wait for the next raise.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    Step(0.1);
    heard.clear();
    Diary::OnRaise.Raise();
    // This raise subscribes another late listener, again unheard until the next, hence a single
    // "late".
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "late"}));
}

TEST_F(Lifetime, ADestroyedNodeReadsAsAbsentAtOnceAndIsFreedAtTheFramesEnd) {
    Diary& diary = Make("gone");
    engine::Ref<Diary> handle(&diary);
    engine::Ref<Node> node(&diary.GetNode());
    Step(0.1);
    node->Destroy();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(node);
    EXPECT_EQ(engine::SceneManager::Find<Diary>(), nullptr);
    Step(0.1);
    EXPECT_EQ(std::count(Diary::lines.begin(), Diary::lines.end(), "gone destroyed"), 1);
}

TEST_F(Lifetime, DelayedCallsStackAndCountScaledTime) {
    Diary& diary = Make("waiter");
    std::vector<int> calls;
    diary.Invoke([&] { calls.push_back(1); }, 1);
    diary.Invoke([&] { calls.push_back(2); }, 1);
    engine::Time::SetScale(0.5f);
    Step(1.5);
    EXPECT_TRUE(calls.empty()) << "half speed: only 0.75 s of game time has passed";
    // Brings game time to 1.05 s, just past the delay of 1 s.
    Step(0.6);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    engine::Time::SetScale(1);
}

TEST_F(Lifetime, NoFrameRunsAndNoGameTimePassesWhilePaused) {
    Diary& diary = Make("sleeper");
    diary.StartRoutine(diary.Count(3));
    engine.SetPaused(true);
    const double before = engine::Time::Now();
    Step(5);
    EXPECT_EQ(engine::Time::Now(), before);
    EXPECT_EQ(Diary::lines, (std::vector<std::string>{"sleeper step 0"}));
    engine.SetPaused(false);
    // Long enough for the wait of 1 s left from before the pause, too short for step 2.
    Step(1.1);
    EXPECT_EQ(Diary::lines.back(), "sleeper step 1");
}

}  // namespace
