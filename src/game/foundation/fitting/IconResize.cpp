/*
 * Gives the image its sprite or material, and sizes its rectangle to the sprite's proportions from
 * the side that is kept.
 */
#include "game/foundation/fitting/IconResize.h"

void IconResize::SetSprite(const engine::Sprite& sprite, bool fitHorizontal) {
    image->sprite = sprite;
    ToNativeSize(sprite, fitHorizontal);
}

void IconResize::ToNativeSize(const engine::Sprite& sprite, bool fitHorizontal) {
    const engine::Vec2 pixels = sprite.Size();
    if (pixels.x <= 0 || pixels.y <= 0) return;  // a missing picture has no shape to follow
    engine::RectTransform& rect = image->GetRect();
    const engine::Vec2 size = rect.Size();
    // A 200 x 100 sprite in an 80 x 80 rectangle gives 80 x 40 with the width kept, and 160 x 80
    // with the height kept.
    rect.SetSizeDelta(fitHorizontal ? engine::Vec2(size.x, pixels.y * size.x / pixels.x)
                                    : engine::Vec2(pixels.x * size.y / pixels.y, size.y));
}

void IconResize::SetMaterial(std::shared_ptr<engine::Material> material) {
    image->material = std::move(material);
}
