#include "game/foundation/sound/ScrollTicks.h"

#include "game/foundation/sound/SoundFXManager.h"

void ScrollTicks::OnEnable() {
    if (content) _lastTick = content->AnchoredPosition();
}

void ScrollTicks::LateUpdate() {
    if (!content) return;
    const engine::Vec2 position = content->AnchoredPosition();
    if (glm::distance(position, _lastTick) < step) return;
    // The mark jumps to the present position, so a move of 650 within one frame gives one tick,
    // not three.
    _lastTick = position;
    Sfx::Play("sfx_scorlling");
}
