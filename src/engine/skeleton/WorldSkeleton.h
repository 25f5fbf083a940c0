#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// Plays a skeleton in the world at its node, on scaled time. A unit of the skeleton is a unit of the node.
class WorldSkeleton : public Drawable {
public:
    Skeleton skeleton;
    Color color{1, 1, 1, 1};

    explicit WorldSkeleton(const std::string& dataName) : skeleton(SkeletonData::Named(dataName)) {}

    /// Whether it shows within the main camera's view.
    bool IsVisible() const;

    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    void Update() override;
};

}  // namespace engine
