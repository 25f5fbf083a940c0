#pragma once

#include "engine/core/Component.h"

/// Keeps a sprite of the world facing the camera, however its parents turn: in this flat view,
/// upright.
class WorldSpriteHandler : public engine::Component {
private:
    void LateUpdate() override;
};
