#include "game/ingame/IngameTest.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/box/Lines.h"
#include "platform/Platform.h"
#include "scenes/game/GameScene.h"
#include "scenes/ingame/IngameViews.h"

void IngameTest::UseIngameScreens() {
    engine::SceneManager::Register(kGame, [](engine::Node& scene) {
        scenes::BuildGameScene(scene);
        if (scene.Find("IngamePopups")) return;
        engine::Node& canvas = *scene.Find("GameCanvas");
        const scenes::GameScreen screen{canvas, *canvas.Find("TopBar"), *canvas.Find("BoosterRow"),
                                        *canvas.Find("LevelStrip")};
        engine::Node& holder = *scene.Find("GameHolder");
        const scenes::PlayField field{holder,
                                      *holder.Find("Ground"),
                                      *holder.Find("TopGround"),
                                      *holder.Find("Glass"),
                                      *holder.Find("TopGlass"),
                                      *holder.Find("BottomGlass"),
                                      *holder.Find("SpawnPos")};
        scenes::AddIngameScreens(scene, screen, field);
    });
}

void IngameTest::StartGame() {
    LaunchAsRegular();
    platform::Store().Save("RateManager_IsRated", 1);
    UseIngameScreens();
    StartAt(kGame);
    game->Wait(1);
}

void IngameTest::StartGameWithAds() {
    LaunchAsRegular();
    platform::Store().Save("RateManager_IsRated", 1);
    UseIngameScreens();
    StartFromBoot();
    // The consent form comes at the first start, and the app-open ad before the home screen.
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            if (game->CanTap("Consent.Accept")) game->Tap("Consent.Accept");
            if (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
            return engine::SceneManager::ActiveSceneName() == "Home";
        },
        30));
    game->Wait(2);  // the ads load
    while (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
    engine::SceneManager::LoadScene(kGame);
    ASSERT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == kGame; }, 5));
    game->Wait(1.5);
}

DropObject& IngameTest::Block() {
    const engine::Vec2 line = engine::SceneManager::Find<BoundCheck>()->GetNode().Position();
    const engine::Vec2 alert = engine::SceneManager::Find<AlertCheck>()->GetNode().Position();
    DropObject& object = TheSpawner().Place(6, (line + alert) / 2.f);
    object.DisablePhysics();
    return object;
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
