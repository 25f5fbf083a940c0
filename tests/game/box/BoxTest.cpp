/*
 * Builds a scene with just the parts the box needs and gives tests its contents and measures in
 * world and screen units. The play field comes before the spawner, which takes its drop position
 * from it, and the spawner before the input that drives it.
 */
#include "game/box/BoxTest.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/ObjectTemplates.h"

void BoxTest::StartBox() {
    StartIn([](engine::Node& scene) {
        scenes::AddGameCamera(scene);
        scenes::PlayField field = scenes::AddPlayField(scene);
        auto& spawner = scene.AddChild("Spawner").Add<Spawner>();
        spawner.objectPrefab = scenes::BuildObject;
        spawner._bomb = scenes::BuildBomb;
        spawner._colorfullObj = scenes::BuildRainbow;
        spawner._spawnPos = field.spawnPos.Position();
        scene.AddChild("GameController").Add<GameController>();
        auto& input = scene.AddChild("InputController").Add<InputController>();
        input._spawner = spawner;
        input._aimLine = scene.AddChild("AimLine").Add<engine::LineRenderer>();
        input._aimMask = scenes::layers::kAimMask;
    });
}

// Follows the order of Objects(); an object without data counts as 0.
std::vector<int> BoxTest::Levels() {
    std::vector<int> levels;
    for (const auto& object : Objects()) levels.push_back(object->data ? object->data->level : 0);
    return levels;
}

// Maps the glass's local inner rectangle to world space, so a glass moved up by 1 unscaled gives y
// from -2.3 to 4.3.
engine::Rect BoxTest::Inside() {
    for (engine::Node* root : engine::SceneManager::Roots()) {
        if (root->name != "GameHolder") continue;
        return root->Find("Glass")->WorldTransform().Bounds({{-2.7f, -3.3f}, {2.7f, 3.3f}});
    }
    throw std::logic_error("There is no glass");
}

// Flips y: at a screen height of 1920, a camera y of 1500 becomes 420.
engine::Vec2 BoxTest::ScreenOf(engine::Vec2 world) {
    const engine::Vec2 screen = engine::Camera::Main()->WorldToScreen(world);
    return {screen.x, float(engine::Screen::Height()) - screen.y};  // the driver counts from the top
}
