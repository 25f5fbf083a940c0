#pragma once

#include <memory>

#include "engine/ui/Image.h"

/// Shows a sprite in an icon's rectangle without stretching it: one side stays, the other follows
/// the sprite's shape.
class IconResize : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    void SetSprite(const engine::Sprite& sprite, bool fitHorizontal);
    /// `fitHorizontal` keeps the width, otherwise the height is kept.
    void ToNativeSize(const engine::Sprite& sprite, bool fitHorizontal);
    void SetMaterial(std::shared_ptr<engine::Material> material);
};
