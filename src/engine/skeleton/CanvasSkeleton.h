#pragma once

#include <string>

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Plays a skeleton on the canvas, on scaled time, as large as fits into its rectangle and centred in it.
class CanvasSkeleton : public Graphic {
public:
    Skeleton skeleton;
    bool flipX = false;

    explicit CanvasSkeleton(const std::string& dataName) : skeleton(SkeletonData::Named(dataName)) {}

    /// Where the skeleton's units lie in the node's coordinates.
    Transform2D Placement() const;

    void Draw(const GraphicContext& context) override;

private:
    void Update() override;
};

}  // namespace engine
