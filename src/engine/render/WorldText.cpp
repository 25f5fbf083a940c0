/*
 * Sets the text anew at each draw, so changes to the public fields need no notice.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldText::Draw(Renderer& renderer, const Camera&) {
    _block.Set(text, style, Rect::Around({0, 0}, box));
    renderer.DrawText(_block, GetNode().WorldTransform());
}

}  // namespace engine
