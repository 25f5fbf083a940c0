#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Something that sets rectangles in the frame's layout pass. The pass runs when children, sizes or
/// texts have changed; after changing a public field of a running layout, call `Rebuild`.
class LayoutController : public UiComponent {
public:
    /// Lays out this node and all under it at once.
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    /// Sets widths (axis 0) or heights (axis 1). All widths are set before any height.
    virtual void Arrange(int axis) = 0;
};

/// Tells a layout what size to give this node. A negative length leaves it to the node's content.
class LayoutElement : public UiComponent {
public:
    bool ignoreLayout = false;
    Vec2 flexible{0};  ///< Its weight when a row or column shares out the room that is left.

    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size);
    void SetPreferredWidth(float width) { SetPreferredSize({width, _preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({_preferred.x, height}); }

private:
    Vec2 _preferred{-1};
};

/// Gives its node the size that its layout group or its text asks for.
class ContentSizeFitter : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = true;

private:
    void Arrange(int axis) override;
};

/// The width (axis 0) or height that a node asks for: that of its layout element, else of its layout
/// group, else of its graphic, else the one that it has.
float PreferredLength(const RectTransform& rect, int axis);

}  // namespace engine
