/*
 * Runs a coroutine that swaps the image's sprite after each delay.
 */
#include "game/foundation/effects/UISpriteAnimSheet.h"

#include "engine/core/Node.h"

void UISpriteAnimSheet::Start() {
    image = GetNode().Get<engine::Image>();
    _animation.Stop();
    _animation = StartRoutine(AnimLoading());
}

engine::Routine UISpriteAnimSheet::AnimLoading() {
    // Emptiness is tested before the remainder, which would otherwise divide by zero.
    for (std::size_t frame = 0; !spriteSheet.empty(); ++frame) {
        frame %= spriteSheet.size();  // also if the sheet has shrunk meanwhile
        image->sprite = spriteSheet[frame];
        co_await engine::Seconds(frameDelay);
    }
}
