/*
 * Builds, bounds and inverts affine maps held as two axis vectors and an origin.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Transform2D Transform2D::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Transform2D::Bounds(const Rect& rect) const {
    // Absolute values add up each axis's reach whatever its direction: a 2 by 1 rectangle turned
    // by 90 degrees gets bounds of 1 by 2.
    return Rect::Around(Apply(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
}

Transform2D Transform2D::Inverse() const {
    if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = x.x * y.y - x.y * y.x;
    Transform2D inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes, so it comes after them.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
