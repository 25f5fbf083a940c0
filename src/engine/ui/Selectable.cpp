/*
 * Tracks whether a control is held down and decides which pointer events count: the primary
 * button, on an active component, with no switched-off canvas group on its node or on any node
 * above.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (Accepts(eventData)) _pressed = true;
}

// Releases without asking Accepts, so a control that was switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}

void Selectable::OnAttach() {
    UiComponent::OnAttach();
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->raycastTarget = true;
}

void Selectable::OnDisable() {
    _pressed = false;
}

bool Selectable::Accepts(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Primary && IsActiveAndEnabled() && IsInteractable();
}

}  // namespace engine
