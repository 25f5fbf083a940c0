#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// Switches an image between two looks. It only changes the picture: the control works in both.
class SpriteSwapper : public Component {
public:
    Sprite enabledSprite, disabledSprite;
    Ref<Image> image;  ///< Absent means the node's own.

    void Show(bool enabledLook);
    void ShowEnabled() { Show(true); }
    void ShowDisabled() { Show(false); }
};

}  // namespace engine
