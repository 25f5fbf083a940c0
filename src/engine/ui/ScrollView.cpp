#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kDecelerationRate = 0.135f;
/// Slower than this, a glide stops, in canvas units a second: half a unit a frame.
constexpr float kRestingSpeed = 30;
/// Canvas units that a notch of the wheel moves.
constexpr float kWheelStep = 120;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Rect range = Range();
    const Vec2 position = content->GetNode().LocalPosition();
    return {range.Width() > 0 ? (range.max.x - position.x) / range.Width() : 0,
            range.Height() > 0 ? (range.max.y - position.y) / range.Height() : 1};
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    if (!content) return;
    StopMovement();
    const Rect range = Range();
    Vec2 target = content->GetNode().LocalPosition();
    target.y = range.max.y - std::clamp(position, 0.f, 1.f) * range.Height();
    MoveTo(target);
}

void ScrollView::OnBeginDrag(const PointerEventData& eventData) {
    if (!content || eventData.button != PointerButton::Primary) return;
    _dragging = true;
    StopMovement();
    _lastPosition = content->GetNode().LocalPosition();
    // Held from where the press began, so the content keeps to the finger from its first move.
    _grip = _lastPosition - GetRect().ScreenToLocal(eventData.pressPosition);
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    if (!_dragging || !content) return;
    MoveTo(GetRect().ScreenToLocal(eventData.position) + _grip);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEventData& eventData) {
    if (!content) return;
    StopMovement();
    const Vec2 notches = eventData.scrollDelta;
    Vec2 target = content->GetNode().LocalPosition();
    // A turn away from the player shows what lies above, or to the left.
    if (vertical) target.y -= notches.y * kWheelStep;
    if (horizontal) target.x += (vertical || notches.x != 0 ? -notches.x : notches.y) * kWheelStep;
    MoveTo(target);
}

void ScrollView::OnAttach() {
    UiComponent::OnAttach();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    const Vec2 position = content->GetNode().LocalPosition();
    if (_dragging) {
        // The speed of the last frames, smoothed, is what a flick carries on with.
        const Vec2 frameVelocity = (position - _lastPosition) / seconds;
        _velocity = Lerp(_velocity, frameVelocity, std::min(1.f, seconds * 10));
    } else if (_velocity != Vec2(0)) {
        _velocity *= std::pow(kDecelerationRate, seconds);
        if (glm::length(_velocity) < kRestingSpeed) _velocity = Vec2(0);
        const Vec2 wanted = position + _velocity * seconds;
        MoveTo(wanted);
        const Vec2 reached = content->GetNode().LocalPosition();
        // An edge stops the glide along its axis.
        for (int axis : {0, 1}) {
            if (reached[axis] != wanted[axis]) _velocity[axis] = 0;
        }
    } else {
        MoveTo(position);  // keeps content that has shrunk within the window
    }
    _lastPosition = content->GetNode().LocalPosition();
}

Rect ScrollView::Range() const {
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->LocalRect();
    Rect range;
    if (inner.Width() > view.Width()) {
        range.min.x = view.max.x - inner.max.x;
        range.max.x = view.min.x - inner.min.x;
    } else {
        range.min.x = range.max.x = view.min.x - inner.min.x;
    }
    if (inner.Height() > view.Height()) {
        range.min.y = view.max.y - inner.max.y;
        range.max.y = view.min.y - inner.min.y;
    } else {
        range.min.y = range.max.y = view.max.y - inner.max.y;
    }
    return range;
}

void ScrollView::MoveTo(Vec2 position) {
    const Rect range = Range();
    const Vec2 current = content->GetNode().LocalPosition();
    Vec2 target = current;
    if (horizontal) target.x = std::clamp(position.x, range.min.x, range.max.x);
    if (vertical) target.y = std::clamp(position.y, range.min.y, range.max.y);
    if (target != current) content->SetAnchoredPosition(content->AnchoredPosition() + (target - current));
}

}  // namespace engine
