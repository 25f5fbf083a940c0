/*
 * Plays a panel's entrance and exit as tween chains. `Show` resets the parts and slides the
 * character in to x 0, where `OnArrived` brings up the button; `Collect` slides it off the other
 * side, and `OnLeft` switches the panel off.
 */
#include "game/home/daily/NewDailySkin.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kOffStage = 1500;

}  // namespace

void NewDailySkin::Show() {
    GetNode().SetActive(true);
    if (canvas) {
        canvas->alpha = 0;
        engine::tween::Fade(*canvas, 1, duration / 4);
    }
    if (collectButton) {
        collectButton->SetActive(false);
        collectButton->SetLocalScale(0);
    }
    if (!character) return;
    character->skeleton.Play("attack", false);
    engine::Node& body = character->GetNode();
    body.SetLocalPosition({-kOffStage, body.LocalPosition().y});
    engine::tween::LocalMove(body, {0, body.LocalPosition().y}, duration)
        .OnComplete(Bind(&NewDailySkin::OnArrived));
}

void NewDailySkin::OnArrived() {
    if (character) character->skeleton.Play("idle", true);
    if (!collectButton) return;
    collectButton->SetActive(true);
    engine::tween::Scale(*collectButton, 1, duration / 4).SetEase(engine::Ease::OutBack);
}

void NewDailySkin::Collect() {
    if (collectButton) collectButton->SetActive(false);
    // With a duration of 1 the fade waits 0.75 and takes 0.25, so it ends together with the slide.
    if (canvas) engine::tween::Fade(*canvas, 0, duration / 4).SetDelay(duration * 3 / 4);
    // No slide means no completion callback, so the panel is switched off directly.
    if (!character) return OnLeft();
    engine::Node& body = character->GetNode();
    engine::tween::LocalMove(body, {kOffStage, body.LocalPosition().y}, duration)
        .OnComplete(Bind(&NewDailySkin::OnLeft));
}

void NewDailySkin::OnLeft() {
    GetNode().SetActive(false);
}
