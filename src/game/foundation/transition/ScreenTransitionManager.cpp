/*
 * Animates the mask's size for the iris and the canvas group for the fade. The input changes hands
 * only in the completion callbacks, so while an animation runs the layer keeps the input state it
 * had before. Closing and highlighting share their ending; opening has its own.
 */
#include "game/foundation/transition/ScreenTransitionManager.h"

#include "engine/ui/UiTweens.h"

namespace Velmora {

engine::Tween ScreenTransitionManager::Iris(engine::Vec2 size, float duration) {
    return engine::tween::SizeDelta(*currentMask, size, duration);
}

void ScreenTransitionManager::TakeInput(bool take) {
    canvasGroup->interactable = take;
    canvasGroup->blocksRaycasts = take;
}

void ScreenTransitionManager::EndCovering() {
    TakeInput(true);
    OnCloseTransitionAnimationCompleted.Raise();
}

void ScreenTransitionManager::StartScene(const OnOpenCompleted& logEventOK) {
    // The callback is captured by value, because the caller's reference may be gone when the
    // animation ends.
    Iris(engine::Vec2(maxDeltaSize), loadSceneAnimDuration).OnComplete(Bind([this, logEventOK] {
        TakeInput(false);
        logEventOK();
    }));
}

void ScreenTransitionManager::EndScene(const OnCloseCompleted& logEventOK) {
    Iris(engine::Vec2(0), endSceneAnimDuration).OnComplete(Bind([this, logEventOK] {
        EndCovering();
        logEventOK();
    }));
}

void ScreenTransitionManager::HighLightArea(const OnHighLightCompleted& onHighLightCompleted) {
    Iris(currentHighLightSize, endSceneAnimDuration).OnComplete(Bind([this, onHighLightCompleted] {
        EndCovering();
        onHighLightCompleted();
    }));
}

void ScreenTransitionManager::Fade(float endValue, float duration, engine::Callback<> onEnd) {
    // Without this, two fades would write the same canvas group. The killed fade's hand-over of
    // input is dropped with it, and the new one's end decides.
    fadeTween.Kill();
    fadeTween = engine::tween::Fade(*canvasGroup, endValue, duration).OnComplete(std::move(onEnd));
}

void ScreenTransitionManager::FadeIn(float duration) {
    Fade(1, duration, Bind([this] { TakeInput(true); }));
}

void ScreenTransitionManager::FadeOut(float duration) {
    Fade(0, duration, Bind([this] { TakeInput(false); }));
}

}  // namespace Velmora
