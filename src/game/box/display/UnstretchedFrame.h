#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class SpriteRenderer;
}

/// Keeps a nine-sliced picture's borders round under a parent that the layout stretches: the picture
/// takes the stretch into its size instead of its scale.
class UnstretchedFrame : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> picture;  ///< On this node.
    engine::Vec2 size{1};                         ///< Unstretched, in the parent's units.

private:
    void LateUpdate() override;
};
