/*
 * Puts one of two sprites on the linked image, or else on the node's own, and does nothing without
 * either.
 */
#include "engine/ui/SpriteSwapper.h"

#include "engine/core/Node.h"

namespace engine {

void SpriteSwapper::Show(bool enabledLook) {
    Image* shown = image ? image.Get() : GetNode().Get<Image>();
    if (shown) shown->sprite = enabledLook ? enabledSprite : disabledSprite;
}

}  // namespace engine
