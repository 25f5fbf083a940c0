/*
 * Checks which instance of a Singleton class holds the place when several wake, when scenes change
 * and when two classes share a node. Small scenes are registered with a chosen number of keepers,
 * then loaded at once. Node names such as "TwoKeeper0" tell the winner from the losers.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Singleton.h"

namespace {

/// Counts its wake-ups, the winner's and the losers' alike.
class Keeper : public Velmora::Singleton<Keeper> {
public:
    // Shared by the whole test program, so the fixture sets it back to 0 before each test.
    static inline int awakenings = 0;

private:
    void Awake() override {
        // The base settles who holds Instance, then returns here for a loser too. Code placed
        // after this call therefore runs in an object that is about to go.
        Singleton::Awake();
        ++awakenings;
    }
};

class Other : public Velmora::Singleton<Other> {};

class Singletons : public testing::Test {
protected:
    Singletons() { Keeper::awakenings = 0; }

    /// A scene of that name with one keeper on each of `count` nodes.
    static void AddScene(const std::string& name, int count, bool survives = false) {
        // The builder runs when the scene is loaded, after AddScene has returned, so it captures
        // name, count and survives by copy.
        engine::SceneManager::Register(name, [=](engine::Node& scene) {
            for (int i = 0; i < count; ++i) {
                scene.AddChild(name + "Keeper" + std::to_string(i)).Add<Keeper>().isDontDestroyOnLoad =
                    survives;
            }
        });
    }

    engine::Engine _engine;
};

TEST_F(Singletons, TheFirstToWakeWinsAndALaterOneGoesWithItsNode) {
    AddScene("Two", 2);
    engine::SceneManager::LoadSceneNow("Two");
    ASSERT_TRUE(Keeper::Instance);
    EXPECT_EQ(Keeper::Instance->GetNode().name, "TwoKeeper0");
    EXPECT_EQ(Keeper::awakenings, 2) << "the loser's own wake-up still runs";

    // The loser's removal is checked after a frame has run, not straight after the load.
    _engine.Frame();
    EXPECT_EQ(engine::SceneManager::FindAll<Keeper>().size(), 1u);
    EXPECT_EQ(Keeper::Instance->GetNode().name, "TwoKeeper0");
}

TEST_F(Singletons, OneThatSurvivesOutlivesTheNextScenesCopy) {
    AddScene("First", 1, true);
    AddScene("Second", 1);
    engine::SceneManager::LoadSceneNow("First");
    // The survivor from the first scene is still there when the second scene's keeper wakes, so
    // the newcomer is the one to go.
    engine::SceneManager::LoadSceneNow("Second");
    _engine.Frame();
    ASSERT_TRUE(Keeper::Instance);
    EXPECT_EQ(Keeper::Instance->GetNode().name, "FirstKeeper0");
    EXPECT_EQ(engine::SceneManager::FindAll<Keeper>().size(), 1u);
}

TEST_F(Singletons, OneThatDoesNotSurviveIsAbsentUntilTheNextWakes) {
    AddScene("First", 1);
    AddScene("Empty", 0);
    AddScene("Second", 1);
    engine::SceneManager::LoadSceneNow("First");
    engine::SceneManager::LoadSceneNow("Empty");
    // Leaving the scene empties Instance, with no frame in between, so users must test it before
    // use.
    EXPECT_FALSE(Keeper::Instance);

    engine::SceneManager::LoadSceneNow("Second");
    ASSERT_TRUE(Keeper::Instance);
    EXPECT_EQ(Keeper::Instance->GetNode().name, "SecondKeeper0");
}

TEST_F(Singletons, EachClassHasItsOwnInstance) {
    engine::Node& node = engine::SceneManager::CreateNode("Both");
    Other& other = node.Add<Other>();
    // Instance is a static of the template and thus separate for each class: an Other on the node
    // leaves Keeper's place empty.
    EXPECT_FALSE(Keeper::Instance);
    Keeper& keeper = node.Add<Keeper>();
    EXPECT_EQ(Other::Instance.Get(), &other);
    EXPECT_EQ(Keeper::Instance.Get(), &keeper);
}

}  // namespace
