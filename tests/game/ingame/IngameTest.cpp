/*
 * Holds the steps that the tests of the game scene share: two ways to start the scene, with and
 * without ads, and ways to bring about a fail or a merge without playing for it. The starters mark
 * the rating as done before the scene loads, and the other helpers need the scene running, since
 * they look up its nodes and its spawner.
 */
#include "game/ingame/IngameTest.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/box/Lines.h"
#include "platform/Platform.h"

void IngameTest::StartGame() {
    LaunchAsRegular();
    platform::Store().Save("RateManager_IsRated", 1);
    StartAt("Game");
    game->Wait(1);
}

void IngameTest::StartGameWithAds() {
    LaunchAsRegular();
    platform::Store().Save("RateManager_IsRated", 1);
    ReachHomeWithAds();
    // A failed assertion inside the call above returns from that call alone, so it is checked here
    // before the scene loads.
    ASSERT_FALSE(HasFatalFailure());
    engine::SceneManager::LoadScene("Game");
    ASSERT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 5));
    game->Wait(1.5);
}

DropObject& IngameTest::Block() {
    const engine::Vec2 line = engine::SceneManager::Find<BoundCheck>()->GetNode().Position();
    const engine::Vec2 alert = engine::SceneManager::Find<AlertCheck>()->GetNode().Position();
    DropObject& object = TheSpawner().Place(6, (line + alert) / 2.f);
    // Without physics the object neither falls nor gets pushed off the spot halfway between the
    // fail line and the alert line.
    object.DisablePhysics();
    return object;
}

void IngameTest::Pair(int level, float x) {
    for (engine::Node* root : engine::SceneManager::Roots()) {
        if (root->name != "GameHolder") continue;
        // The corners are in the glass's own space; its world transform turns them into world
        // bounds, whose lowest y is the floor wherever the glass stands.
        const float floor =
            root->Find("Glass")->WorldTransform().Bounds({{-2.7f, -3.3f}, {2.7f, 3.3f}}).min.y;
        TheSpawner().Place(level, {x, floor + 1.5f});
        TheSpawner().Place(level, {x, floor + 3});
        return;
    }
    FAIL() << "There is no glass";
}

void IngameTest::FailToRevive() {
    Block();
    ASSERT_TRUE(WaitFor("RevivePopup.GetBomb", 5)) << "no revive popup";
}

bool IngameTest::WaitFor(const std::string& control, double seconds) {
    return game->WaitUntil([&] { return game->CanTap(control); }, seconds);
}

bool IngameTest::Shows(const std::string& text) {
    const auto texts = game->Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
