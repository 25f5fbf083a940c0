#include "scenes/game/GameScene.h"

#include "engine/render/Camera.h"

namespace scenes {

// The box comes next; until then the game scene holds its camera alone.
void BuildGameScene(engine::Node& scene) {
    scene.AddChild("Main Camera").Add<engine::Camera>();
}

}  // namespace scenes
