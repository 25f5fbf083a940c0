#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A window on a larger `content`, moved by dragging or with the wheel; it glides on after a flick.
/// Its own rectangle is the window: it clips and catches the pointer. Content that is smaller than the
/// window rests at its top left.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;  ///< A child of this node.
    bool horizontal = false;
    bool vertical = true;

    /// From (0, 0), showing the content's bottom left, to (1, 1).
    Vec2 NormalizedPosition() const;
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { _velocity = Vec2(0); }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

private:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The local positions between which the content may lie.
    Rect Range() const;
    void MoveTo(Vec2 position);

    Vec2 _velocity{0};
    Vec2 _grip{0};  ///< From the pointer to the content, during a drag.
    Vec2 _lastPosition{0};
    bool _dragging = false;
};

}  // namespace engine
