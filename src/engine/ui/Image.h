#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite it is
/// a plain rectangle in its colour.
class Image : public Graphic {
public:
    /// How a part of the image is shown: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;
    Sprite overrideSprite;  ///< Shown in place of `sprite` while it is set; a button's doing.
    std::shared_ptr<Material> material;
    bool grey = false;
    bool preserveAspect = false;
    float borderScale = 1;  ///< Canvas units to a pixel of the sprite's border.
    float fillAmount = 1;
    Fill fillMethod = Fill::Horizontal;

    /// The part of the rectangle that the picture takes.
    Rect PictureRect() const;

    void Draw(const GraphicContext& context) override;
};

/// A part of a picture stretched over the rectangle. Draws nothing without a picture.
class RawImage : public Graphic {
public:
    Sprite texture;
    Rect uvRect{{0, 0}, {1, 1}};  ///< Outside 0 to 1 the picture repeats.

    void Draw(const GraphicContext& context) override;
};

}  // namespace engine
