/*
 * Triggers the hand's two click animations and fades its image after a delay.
 */
#include "game/popups/TutorialHandClick.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Tutorial {

void TutorialHandClick::OnClick() {
    if (clickFX) clickFX->SetTrigger("click");
}

void TutorialHandClick::OnClickIdle() {
    if (clickFX) clickFX->SetTrigger("clickIdle");
}

// Without a hand nothing is faded and the callback is not called, so a caller can't rely on it to
// continue.
void TutorialHandClick::FadeHand(float fadeValue, float duration, float delay,
                                 engine::Callback<> OnAnimationComplete) {
    if (!hand) return;
    engine::tween::Fade(*hand, fadeValue, duration)
        .SetDelay(delay)
        .OnComplete(std::move(OnAnimationComplete));
}

}  // namespace Tutorial
