/*
 * Each frame cancels the parent's world scale on this node and multiplies the picture's size by it
 * instead.
 */
#include "game/box/display/UnstretchedFrame.h"

#include "engine/render/SpriteRenderer.h"

void UnstretchedFrame::LateUpdate() {
    engine::Node& node = GetNode();
    const engine::Vec2 stretch = node.Parent() ? node.Parent()->WorldScale() : engine::Vec2(1);
    if (!picture || stretch.x == 0 || stretch.y == 0) return;
    node.SetLocalScale(1.f / stretch);
    picture->size = size * stretch;
}
