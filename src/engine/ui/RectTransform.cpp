/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local position for the
 * node. The setters change their values and end in `Place`, which writes the node and refits the
 * child rectangles if this one changed. Code may also move the node directly; `AnchoredPosition`
 * picks such a move up by comparing the node with `_placedAt`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

Vec2 RectTransform::AnchoredPosition() const {
    // If the stored position is 10 and the node was moved from 60 to 75 since, the answer is 25.
    return _anchoredPosition + (GetNode().LocalPosition() - _placedAt);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    return Place(position);
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    return Place(position);
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    const Vec2 position = AnchoredPosition();
    _sizeDelta = sizeDelta;
    return Place(position);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    // Replaces any move made directly to the node, where the other setters carry it over.
    return Place(position);
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (1.f - _pivot);
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The inverse of the two getters: offsets of -50 and 50 with a pivot of 0.5 give a size delta
    // of 100 at position 0.
    return Place(min + _sizeDelta * _pivot);
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    // The upper offset points inwards, hence the minus: a margin of 10 makes the rectangle 20
    // smaller than its parent.
    return SetOffsets(margin, -margin);
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    const Vec2 position = AnchoredPosition();
    // Under anchors 0 and 1 in a parent 400 wide, a width of 300 takes a size delta of -100.
    _sizeDelta = size - ParentRect().Size() * (_anchorMax - _anchorMin);
    return Place(position);
}

Rect RectTransform::WorldRect() const {
    return GetNode().WorldTransform().Bounds(LocalRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return GetNode().WorldTransform().Inverse().Apply(Canvas::ScreenToWorld(screen));
}

void RectTransform::OnAttach() {
    Place(_anchoredPosition);
}

void RectTransform::OnParentChanged() {
    // Uses the stored value, because the node's local position may now be relative to another
    // parent and no longer compares with `_placedAt`.
    Place(_anchoredPosition);
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    // Without a parent rectangle, the anchors work on a default one.
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of
    // the parent.
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

RectTransform& RectTransform::Place(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    // Taken before `_size` is written, but a setter may already have changed the pivot.
    const Rect before = LocalRect();
    _anchoredPosition = anchoredPosition;
    _size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    _placedAt = AnchorPoint(parent) + anchoredPosition;
    Node& node = GetNode();
    node.SetLocalPosition(_placedAt);
    // A mere move stops here, as the children follow their node's transform. This also ends the
    // descent at a child whose rectangle stays the same.
    if (LocalRect() == before) return *this;
    LayoutSystem::SizeChanged();
    // The rectangles under this one hang from it.
    node.ForEachChild([](Node& child) {
        if (auto* rect = child.Get<RectTransform>()) rect->Refit();
    });
    return *this;
}

}  // namespace engine
