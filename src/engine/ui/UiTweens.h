#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

/// The UI's tweens. Each has the component as its target.
namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color color, float duration);
Tween AnchoredPosition(RectTransform& rect, Vec2 position, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration);

}  // namespace engine::tween
