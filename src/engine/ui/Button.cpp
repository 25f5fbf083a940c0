#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// How far the top of a pressed button goes down, in canvas units: about the height of its lip.
constexpr float kSink = 8;

}  // namespace

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (Accepts(eventData)) onClick.Raise();
}

Transform2D Button::DrawOffset() const {
    if (!sinks || !IsPressed() || !IsInteractable()) return {};
    // Pressed into its lip: the bottom edge stays, the rest squeezes down.
    const Rect rect = GetRect().LocalRect();
    if (rect.Height() <= kSink) return Transform2D::From({0, -kSink});
    const float squeeze = (rect.Height() - kSink) / rect.Height();
    return Transform2D::From({0, rect.min.y * (1 - squeeze)}, 0, {1, squeeze});
}

void Button::LateUpdate() {
    Image* shown = image ? image.Get() : GetNode().Get<Image>();
    if (!shown || (!pressedSprite && !disabledSprite)) return;
    if (!IsInteractable() && disabledSprite) {
        shown->overrideSprite = disabledSprite;
    } else if (IsPressed() && pressedSprite) {
        shown->overrideSprite = pressedSprite;
    } else {
        shown->overrideSprite = {};
    }
}

}  // namespace engine
