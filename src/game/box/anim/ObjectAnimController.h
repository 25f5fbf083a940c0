#pragma once

#include <string>

#include "game/box/anim/BallAnim.h"

/// Keeps an object's look (held, falling, resting, lost) and plays an animation only when it changes.
class ObjectAnimController : public engine::Component {
public:
    enum class AnimState { Idle, Drop, Standby, Sad, None };

    engine::Ref<BallAnim> _anim;  ///< Absent: the states still change and nothing plays.
    AnimState currentState = AnimState::None;

    void InitSkin(const std::string& skinID);
    void OnSpawn() { Enter(AnimState::Standby); }
    void OnDrop() { Enter(AnimState::Drop); }
    void OnIdle() { Enter(AnimState::Idle); }
    void SetState(AnimState animState) { Enter(animState); }
    void OnCollided(float delay) { StartRoutine(DelayIdle(delay)); }
    /// Squashed for that long after a landing, then at rest.
    engine::Routine DelayIdle(float delay);

private:
    void Enter(AnimState state);
};
