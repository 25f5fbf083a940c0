#include "game/foundation/effects/WorldSpriteHandler.h"

#include "engine/core/Node.h"

void WorldSpriteHandler::LateUpdate() {
    // The camera looks straight into the picture, so facing its way is standing upright.
    GetNode().SetRotation(0);
}
