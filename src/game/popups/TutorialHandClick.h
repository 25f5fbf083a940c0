#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Node.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Tutorial {

/// The pointing hand of a lesson: its tap animation and its fades.
class TutorialHandClick : public engine::Component {
public:
    engine::Ref<engine::Animator> clickFX;
    engine::Ref<engine::Image> hand;

    void OnClick();
    void OnClickIdle();
    void FadeHand(float fadeValue, float duration, float delay, engine::Callback<> OnAnimationComplete = {});
};

}  // namespace Tutorial
