/*
 * Works out a sprite's rectangle around its node and hands it to the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Node.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 picture = sprite.Size();
    Vec2 extent = size == Vec2(0) ? picture / pixelsPerUnit : size;
    if (picture.x > 0) {
        // With size (0, 2), a 200 by 100 picture becomes 2 * 200 / 100 = 4 wide.
        if (extent.x == 0) extent.x = extent.y * picture.x / picture.y;
        if (extent.y == 0) extent.y = extent.x * picture.y / picture.x;
    }
    return {-pivot * extent, (1.f - pivot) * extent};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera&) {
    if (!sprite) return;
    Paint paint{.tint = color, .borderScale = 1 / pixelsPerUnit};
    // Comes last, so the material can change the tint set above.
    if (material) material->ApplyTo(paint);
    renderer.DrawSprite(sprite, LocalBounds(), GetNode().WorldTransform(), paint);
}

}  // namespace engine
