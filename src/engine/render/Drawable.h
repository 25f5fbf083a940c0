#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Renderer;

/// Something that cameras draw while it is enabled. A subclass that overrides `OnEnable` or
/// `OnDisable` calls the one here.
class Drawable : public Component {
public:
    int sortingOrder = 0;  ///< Higher covers lower; among equals, the one enabled later covers.

    /// Paints in world coordinates. It must not enable, disable or destroy anything.
    virtual void Draw(Renderer& renderer, const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
