#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite in the world at its node. Without a sprite it shows nothing.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    /// In the node's units. A side left at 0 follows the picture's shape; with both at 0 the
    /// picture is shown at `pixelsPerUnit`.
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};     ///< The point of the picture that lies on the node.
    float pixelsPerUnit = 100;  ///< Also sets the thickness of a nine-slice border.
    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;

    /// The rectangle that is drawn, in the node's coordinates.
    Rect LocalBounds() const;

    void Draw(Renderer& renderer, const Camera& camera) override;
};

}  // namespace engine
