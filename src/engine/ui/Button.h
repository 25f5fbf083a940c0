#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

/// A control that is clicked. It sinks, with all under it, while it is pressed.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    bool sinks = true;  ///< Off for a backdrop or another large, flat area.
    /// Shown in `image` in those states, where set.
    Sprite pressedSprite, disabledSprite;
    Ref<Image> image;  ///< Absent means the node's own.

    void OnPointerClick(const PointerEventData& eventData) override;
    Transform2D DrawOffset() const override;

private:
    void LateUpdate() override;
};

}  // namespace engine
