/*
 * Plays the whole show from `OnEnable`, so activating the node starts it.
 */
#include "game/box/display/ComboText.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kShownFor = 1;  ///< Seconds from the pop to the fade-out.

}  // namespace

void ComboText::Open(int count) {
    if (comboText) comboText->SetText("x" + std::to_string(count));
}

void ComboText::OnEnable() {
    engine::Node& node = GetNode();
    node.SetLocalScale(0.5f);
    engine::tween::Scale(node, 1, duration / 2).SetEase(engine::Ease::OutBack);
    engine::tween::Move(node, node.Position() + engine::Vec2(0, distance), duration)
        .SetEase(engine::Ease::OutBack);
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    engine::tween::Fade(*canvasGroup, 1, duration);
    // Both fades are set up at once. With a `duration` of 0.5 the label is full at 0.5 s, starts
    // to fade at 1 s and is gone at 1.5 s.
    engine::tween::Fade(*canvasGroup, 0, duration).SetDelay(kShownFor);
}
