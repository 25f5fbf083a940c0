#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// How far a pressed button goes down, in canvas units: about the height of its lip.
constexpr float kSink = 8;

}  // namespace

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (Accepts(eventData)) onClick.Raise();
}

Transform2D Button::DrawOffset() const {
    if (!sinks || !IsPressed() || !IsInteractable()) return {};
    return Transform2D::From({0, -kSink});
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
