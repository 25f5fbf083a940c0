/*
 * Fits a skeleton's resting bounds into the node's rectangle when drawing, and moves its clock on
 * with each update.
 */
#include "engine/skeleton/CanvasSkeleton.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

Transform2D CanvasSkeleton::Placement() const {
    const Rect bounds = skeleton.Bounds();
    if (bounds.IsEmpty()) return {};
    const Rect rect = GetRect().LocalRect();
    const float fit = std::min(rect.Width() / bounds.Width(), rect.Height() / bounds.Height());
    const Vec2 scale{flipX ? -fit : fit, fit};
    // The centre is multiplied by the signed scale, so a flipped skeleton stays centred. Bounds of
    // 200 by 100 in a square of 100 give a fit of 0.5.
    return Transform2D::From(rect.Center() - bounds.Center() * scale, 0, scale);
}

void CanvasSkeleton::Draw(const GraphicContext& context) {
    if (skeleton.Bounds().IsEmpty() || context.tint.a <= 0) return;
    skeleton.Draw(context.renderer, context.transform * Placement(), context.tint);
}

void CanvasSkeleton::Update() {
    skeleton.Advance(Time::DeltaTime());
}

}  // namespace engine
