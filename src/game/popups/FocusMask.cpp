/*
 * Fades the dark layer in and out and moves its hole over a target.
 */
#include "game/popups/FocusMask.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

void FocusMask::ActiveMask(float delaySeconds) {
    GetNode().SetActive(true);
    if (!canvas) return;
    // Set at once, so that the layer is invisible while the delay runs.
    canvas->alpha = 0;
    engine::tween::Fade(*canvas, 1, duration).SetDelay(delaySeconds);
}

void FocusMask::FocusToTrans(const engine::Node& target) {
    const auto camera = engine::Camera::Main();
    // A world position must first be projected to the screen; `FocusToRect` copies the position of
    // a UI target as it is.
    if (unmask && camera) unmask->SetAnchoredPosition(camera->WorldToScreen(target.Position()));
}

void FocusMask::FocusToRect(const engine::RectTransform& rectTransform) {
    if (unmask) unmask->GetNode().SetPosition(rectTransform.GetNode().Position());
}

void FocusMask::DeactiveMask() {
    if (!canvas) return;
    // The node goes inactive only after the fade, which would otherwise not be seen.
    engine::tween::Fade(*canvas, 0, duration).OnComplete(Bind([this] { GetNode().SetActive(false); }));
}
