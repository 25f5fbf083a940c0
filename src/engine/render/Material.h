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
        Color& tint = paint.tint;
        tint = {tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a};
        paint.grey = paint.grey || grey;
    }
};

}  // namespace engine
