/*
 * Pops an object in by growing it from nothing to scaleValue, which must therefore be set before
 * Display runs.
 */
#include "game/ingame/TargetCircleItem.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/fitting/IconResize.h"

void TargetCircleItem::Display() {
    GetNode().SetLocalScale(0);
    GetNode().SetActive(true);
    engine::tween::Scale(GetNode(), scaleValue, duration).SetEase(easeType);
}

void TargetCircleItem::SetSprite(const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite, false);
}
