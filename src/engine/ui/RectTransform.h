#pragma once

#include "engine/core/Node.h"

namespace engine {

/// A rectangle hung from its parent's. The anchors are two points of the parent, from (0, 0) at its
/// bottom left to (1, 1); the size is the span between them plus the size delta; the node sits at the
/// pivot. Moving the node moves the rectangle, and every write holds at once, also while asleep.
///
/// A new one is 100 by 100, in the middle of its parent. Every UI component adds one if it is missing.
///
/// Given another parent, the rectangle takes its anchored place there, whatever the move was asked to
/// keep: a caller that wants it to stay where it stands on screen sets its position after the move.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;

    // Each of these keeps the other values as they are.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 both) { return SetAnchors(both, both); }
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    RectTransform& SetAnchoredPosition(Vec2 position);

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent but for a margin on each side.
    RectTransform& Stretch(Vec2 margin = Vec2(0));

    Vec2 Size() const { return _size; }
    /// Chooses the size delta that gives this size under the present anchors.
    RectTransform& SetSize(Vec2 size);
    /// In the node's own coordinates: the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    Rect WorldRect() const;
    /// Where a screen position lies in the node's own coordinates.
    Vec2 ScreenToLocal(Vec2 screen) const;

private:
    void OnAttach() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    /// Works out the size and the node's place anew, and then those of the rectangles under it.
    RectTransform& Place(Vec2 anchoredPosition);
    /// Follows a change of the parent's rectangle, keeping any move made to the node since.
    void Refit() { Place(AnchoredPosition()); }

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Vec2 _anchoredPosition{0};
    Vec2 _placedAt{0};  ///< The local position last given to the node; it may have been moved since.
    Vec2 _size{0};
};

/// A component that lives in a rectangle.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const { return *_rect; }

protected:
    /// An override calls this one first.
    void OnAttach() override { _rect = &GetNode().GetOrAdd<RectTransform>(); }

private:
    RectTransform* _rect = nullptr;  ///< On the same node, so it lives as long.
};

}  // namespace engine
