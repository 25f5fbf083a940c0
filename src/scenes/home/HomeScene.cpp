#include "engine/core/SceneManager.h"
#include "game/foundation/SceneNames.h"
#include "scenes/Scenes.h"

namespace scenes {

// Until the home screen stands, coming home starts the next game.
void BuildHomeScene(engine::Node& /*scene*/) {
    engine::SceneManager::LoadScene(kGameScene);
}

}  // namespace scenes
