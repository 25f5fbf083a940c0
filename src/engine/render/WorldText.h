#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/TextBlock.h"

namespace engine {

/// A text in the world, in a box centred on its node.
class WorldText : public Drawable {
public:
    std::string text;
    TextStyle style{.size = 0.5f};  ///< Lengths are in the node's units.
    Vec2 box{0, 0};                 ///< A side of 0 sets no limit.

    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    TextBlock _block;
};

}  // namespace engine
