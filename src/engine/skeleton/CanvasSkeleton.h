#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Plays a skeleton on the canvas, on scaled time, as large as fits into its rectangle.
class CanvasSkeleton : public Graphic {
public:
    Skeleton skeleton;
    bool flipX = false;

    explicit CanvasSkeleton(const std::string& dataName) : skeleton(SkeletonData::Named(dataName)) {}

    void Draw(const GraphicContext& context) override {
        const Rect bounds = skeleton.Bounds();
        if (bounds.IsEmpty()) return;
        const Rect rect = GetRect().LocalRect();
        const float fit = std::min(rect.Width() / bounds.Width(), rect.Height() / bounds.Height());
        const Vec2 scale{flipX ? -fit : fit, fit};
        const auto placement = Transform2D::From(rect.Center() - bounds.Center() * scale, 0, scale);
        skeleton.Draw(context.renderer, context.transform * placement, context.tint);
    }

private:
    void Update() override { skeleton.Advance(Time::DeltaTime()); }
};

}  // namespace engine
