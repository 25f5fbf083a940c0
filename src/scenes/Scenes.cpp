/*
 * Registers a builder for each scene name, and adds the two managers that are to outlast the scene
 * they are created in.
 */
#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/SceneNames.h"
#include "game/home/ranking/DataContainer.h"
#include "game/player/GameManager.h"

namespace scenes {

void RegisterScenes() {
    engine::SceneManager::Register(kBootScene, [](engine::Node& scene) { BuildBootScene(scene); });
    engine::SceneManager::Register(kHomeScene, [](engine::Node& scene) { BuildHomeScene(scene); });
    engine::SceneManager::Register(kGameScene, [](engine::Node& scene) { BuildGameScene(scene); });
}

// Each manager gets a child node of its own and the flag that keeps it when `scene` goes.
void AddRunManagers(engine::Node& scene) {
    scene.AddChild("GameManager").Add<GameManager>().isDontDestroyOnLoad = true;
    scene.AddChild("DataContainer").Add<DataContainer>().isDontDestroyOnLoad = true;
}

}  // namespace scenes
