/*
 * Tracks the current state's name and its running time, which a trigger resets and each update
 * moves on before it calls the pose.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(std::string trigger, Pose pose) {
    // Only makes the state current; its pose first runs in the next Update, one frame's delta in.
    if (_states.empty()) {
        _current = trigger;
        _time = 0;
    }
    _states[std::move(trigger)] = std::move(pose);
}

void Animator::SetTrigger(const std::string& trigger) {
    const auto found = _states.find(trigger);
    if (found == _states.end()) return;
    _current = trigger;
    _time = 0;
    if (found->second) found->second(0);  // the new look holds at once, not a frame later
}

void Animator::Update() {
    const auto found = _states.find(_current);
    if (found == _states.end()) return;
    _time += Time::DeltaTime();
    if (found->second) found->second(_time);
}

}  // namespace engine
