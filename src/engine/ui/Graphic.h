#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CutoutMask;

/// What the canvas hands to a graphic that it draws.
struct GraphicContext {
    Renderer& renderer;
    Transform2D transform;  ///< From the node's coordinates to the world.
    Color tint;             ///< The graphic's colour, faded by its canvas groups.
    bool grey;              ///< It is part of a control that is switched off.
};

/// Something that a canvas draws in the node's rectangle. One to a node.
class Graphic : public UiComponent {
public:
    Color color;
    /// A target stops the pointer, transparent or not. A control makes its own node's graphic one.
    bool raycastTarget = false;
    /// A hole in this graphic, for the eye and for the pointer.
    Ref<CutoutMask> cutout;

    virtual void Draw(const GraphicContext& context) = 0;
    /// The size that it asks of a layout if it gets that width; 0 is any width.
    virtual Vec2 PreferredSize(float /*width*/) const { return GetRect().Size(); }
    /// Whether that size comes from what it shows, as a text's does, rather than from its rectangle.
    virtual bool MeasuresContent() const { return false; }
    /// True turns the nearest `Mask` above inside out: the graphic shows everywhere but in its shape.
    virtual bool DrawsOutsideMask() const { return false; }

protected:
    void OnAttach() override;
};

}  // namespace engine
