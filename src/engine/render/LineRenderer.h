#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A line with smooth edges and round ends through a list of points, whole or dashed.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;  ///< Fewer than two show nothing.
    bool worldSpace = true;    ///< Otherwise the points are in the node's coordinates.
    float width = 0.05f;
    Color color{1, 1, 1, 1};
    float dash = 0;  ///< Length of a dash; 0 for an unbroken line.
    float gap = 0;

    void Draw(Renderer& renderer, const Camera& camera) override;
};

}  // namespace engine
