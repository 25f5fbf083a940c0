#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Singleton.h"

namespace Velmora {

/// A full-screen layer that covers and uncovers the screen: an iris that opens and closes (or stops
/// round a highlight), and a fade of the whole layer. While it covers, it takes the input.
///
/// The iris animations are not recorded, so an opening and a closing started together both run to
/// their ends; a fade replaces the one before it.
class ScreenTransitionManager : public Singleton<ScreenTransitionManager> {
public:
    using OnOpenCompleted = engine::Callback<>;
    using OnCloseCompleted = engine::Callback<>;
    using OnHighLightCompleted = engine::Callback<>;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> currentMask;  ///< The iris, whose size is animated.
    float maxDeltaSize = 1300;                       ///< The open iris's width and height.
    float loadSceneAnimDuration = 1;
    float endSceneAnimDuration = 0.5f;
    engine::Tween fadeTween;
    /// Nothing raises it: an opening reports through its callback alone.
    engine::Event<> OnOpenTransitionAnimationCompleted;
    /// After a closing or a highlight, before its callback.
    engine::Event<> OnCloseTransitionAnimationCompleted;
    engine::Vec2 currentHighLightSize{0};

    /// Opens the iris; then the screen beneath takes the input and `logEventOK` runs.
    void StartScene(const OnOpenCompleted& logEventOK);
    /// Closes the iris; then the layer takes the input and `logEventOK` runs.
    void EndScene(const OnCloseCompleted& logEventOK);
    /// Brings the iris to the highlight's size, and ends as a closing does.
    void HighLightArea(const OnHighLightCompleted& onHighLightCompleted);

    /// The layer takes the input once it is opaque.
    void FadeIn(float duration);
    /// The layer lets the input through once it is clear.
    void FadeOut(float duration);
    /// Stops a fade that is running, without its completion, and starts this one.
    void Fade(float endValue, float duration, engine::Callback<> onEnd);

private:
    engine::Tween Iris(engine::Vec2 size, float duration);
    void TakeInput(bool take);
    void EndCovering();
};

}  // namespace Velmora
