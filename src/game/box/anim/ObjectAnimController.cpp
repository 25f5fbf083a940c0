/*
 * Turns states into calls on `BallAnim`. Every change made here goes through `Enter`, which
 * ignores the state already held, so callers may report the same state repeatedly.
 */
#include "game/box/anim/ObjectAnimController.h"

void ObjectAnimController::InitSkin(const std::string& skinID) {
    if (_anim) _anim->SetSkin(skinID);
}

void ObjectAnimController::Enter(AnimState state) {
    if (state == currentState) return;
    currentState = state;
    if (!_anim) return;
    switch (state) {
        case AnimState::Drop:
            return _anim->PlayDrop();
        case AnimState::Standby:
            return _anim->PlayStandby();
        case AnimState::Sad:
            return _anim->PlayLoose();
        case AnimState::Idle:
        case AnimState::None:
            return _anim->PlayIdle();
    }
}

engine::Routine ObjectAnimController::DelayIdle(float delay) {
    // An object that was still falling is in `Drop` already, so its animation runs on without a
    // restart.
    Enter(AnimState::Drop);
    co_await engine::Seconds(delay);
    Enter(AnimState::Idle);
}
