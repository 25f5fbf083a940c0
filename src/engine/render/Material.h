#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A look that several sprites or images share, so that one change reaches them all. Hold it in a
/// `std::shared_ptr`.
struct Material {
    Color color{1, 1, 1, 1};  ///< Multiplies the user's own tint.
    bool grey = false;

    void ApplyTo(Paint& paint) const {
        paint.tint = paint.tint * color;
        paint.grey = paint.grey || grey;
    }
};

}  // namespace engine
