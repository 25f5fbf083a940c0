#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of the controls. One without a graphic on its node catches the pointer over its rectangle.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    bool greyWhenDisabled = true;  ///< Draws all under the node in grey while `interactable` is off.

    /// Whether it responds: it is interactable, and so is every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    /// How all under the node is shifted for drawing; the node itself and its tweens are left alone.
    virtual Transform2D DrawOffset() const { return {}; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    /// Whether it responds to this event: only the primary button works a control.
    bool Accepts(const PointerEventData& eventData) const;

private:
    bool _pressed = false;
};

}  // namespace engine
