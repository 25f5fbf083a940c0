/*
 * Drives a component's life from two facts, whether its node is active and whether it is enabled.
 * Refresh compares them with the state it last sent and calls the hooks that are due.
 */
#include "engine/core/Component.h"

#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without a node, as in the constructor, the flag is only stored.
    if (_node) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) return {};
    _hasRoutines = true;
    return Engine::Use<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Engine::Use<Scheduler>().StopRoutines(*this);
}

RoutineHandle Component::InvokeCallback(Callback<> callback, double seconds) {
    return Engine::Use<Scheduler>().Delay(*this, std::move(callback), seconds);
}

void Component::Refresh() {
    if (_node->IsActiveInHierarchy() && !_awake) {
        _awake = true;
        Awake();
    }
    const bool active = _node->IsActiveInHierarchy();  // the wake-up may have changed it
    if (!active) StopAllRoutines();
    if (_running == (active && _enabled)) return;

    // Flipped before the hook runs, so that a nested Refresh compares with the new state.
    _running = !_running;
    if (_running) {
        if (!_started) Engine::Use<Stage>().QueueStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace engine
