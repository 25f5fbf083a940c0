#include "engine/core/SceneManager.h"
#include "game/foundation/SceneNames.h"
#include "scenes/Scenes.h"

namespace scenes {

// Until the splash and the home screen stand, the boot scene wakes the run's managers and goes
// straight on to a game.
void BuildBootScene(engine::Node& scene) {
    AddRunManagers(scene);
    engine::SceneManager::LoadScene(kGameScene);
}

}  // namespace scenes
