#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Clips what is under its node to its rectangle, for the eye and for the pointer. Its shape, which
/// a graphic that `DrawsOutsideMask` leaves open, is that of the node's `Image`.
class Mask : public UiComponent {
public:
    bool showMaskGraphic = true;  ///< Whether the node's own graphic is drawn.
};

/// A hole in every graphic that names it as its `cutout`. Clicks pass through the hole's rectangle.
///
///     dimmer.cutout = holeNode.Add<CutoutMask>();
class CutoutMask : public UiComponent {
public:
    Sprite shape;  ///< Empty makes a rectangular hole.
    float borderScale = 1;
    float margin = 0;  ///< Widens the hole on every side.

    /// From now on the hole lies on that rectangle, wherever it goes, instead of on its own.
    void FitTo(RectTransform& target) { _target = target; }
    /// The rectangle that the hole lies on.
    RectTransform& Target() const { return _target ? *_target : GetRect(); }
    /// The hole in the coordinates of `Target`.
    Rect Hole() const {
        const Rect rect = Target().LocalRect();
        return {rect.min - margin, rect.max + margin};
    }

private:
    Ref<RectTransform> _target;
};

}  // namespace engine
