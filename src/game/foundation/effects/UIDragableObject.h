#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

/// A UI element that the player drags over everything else and that glides back to its place when let
/// go. While it is dragged it lets the pointer through, so that what lies beneath can be found.
class UIDragableObject : public engine::Component, public engine::IDragHandler {
public:
    bool isDragable = true;  ///< False: the drag handlers do nothing.
    engine::Ref<engine::Image> image;
    float returnDuration = 0.5f;
    engine::Ref<engine::Node> originParent;  ///< Remembered when it wakes.
    engine::Vec2 origin{0};                  ///< The anchored position to return to.
    engine::Ref<engine::RectTransform> rectTransform;

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

protected:
    /// An override calls this one first.
    void Awake() override;
};
