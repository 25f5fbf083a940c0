/*
 * Builds each tween from a getter, a setter, an end value and a duration, with the component as
 * the target. The lambdas hold the component by reference, so it must still exist whenever one of
 * them runs.
 */
#include "engine/ui/UiTweens.h"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return To<float>(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha,
        duration);
}

// Writes the alpha alone. Tint writes the whole colour, alpha included, so the two overwrite each
// other's alpha when they run together on one graphic.
Tween Fade(Graphic& graphic, float alpha, float duration) {
    return To<float>(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float value) { graphic.color.a = value; },
        alpha, duration);
}

Tween Tint(Graphic& graphic, Color color, float duration) {
    return To<Color>(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color value) { graphic.color = value; },
        color, duration);
}

Tween AnchoredPosition(RectTransform& rect, Vec2 position, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, position, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); },
        sizeDelta, duration);
}

}  // namespace engine::tween
