/*
 * Runs routines and delayed calls from one list. A co_await either records a wait or pushes an
 * inner routine, and Step resumes the top of the stack until it waits for time. RunDue serves the
 * clock waits and RunEndOfFrame the rest; only the latter removes ended entries.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame lengths and waits are rounded numbers; without slack, some waits would take a frame too long.
constexpr double kSlack = 1e-5;

double ClockFor(Wait::Kind kind) {
    return kind == Wait::Kind::UnscaledTime ? Time::UnscaledNow() : Time::Now();
}

bool IsDue(const RoutineState& state) {
    // The frame test makes even a zero wait last until the next frame: one begun in frame 7 is due
    // in frame 8 at the earliest.
    return state.waitsFor != Wait::Kind::EndOfFrame && state.waitsSinceFrame < Time::FrameCount() &&
           ClockFor(state.waitsFor) + kSlack >= state.dueAt;
}

}  // namespace

void RoutineState::BeginWait(Wait wait) {
    waitsFor = wait.kind;
    dueAt = ClockFor(wait.kind) + wait.seconds;
    waitsSinceFrame = Time::FrameCount();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->BeginWait(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    state->stack.push_back(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->stopped = true;
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
    const auto state = _entries.emplace_back(std::make_shared<RoutineState>());
    state->owner = owner;
    state->stack.push_back(std::move(routine));
    // The routine runs up to its first wait before Start returns, so the handle may already name a
    // finished one.
    Step(*state);
    return RoutineHandle(state);
}

RoutineHandle Scheduler::Delay(const Object& owner, Callback<> call, double seconds) {
    const auto state = _entries.emplace_back(std::make_shared<RoutineState>());
    state->owner = owner;
    state->call = std::move(call);
    state->BeginWait(Seconds(seconds));
    return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Object& owner) {
    for (const auto& state : _entries) {
        // Delayed calls have an empty stack and so are spared.
        if (state->owner == &owner && !state->stack.empty()) state->stopped = true;
    }
}

void Scheduler::RunDue() {
    // Walked by index because a call may start new entries and reallocate the list.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        RoutineState& state = *_entries[i];
        if (!state.IsLive() || !IsDue(state)) continue;
        if (state.stack.empty()) {
            // Marked before the call, so that the entry reads as finished inside it and can't run
            // twice.
            state.stopped = true;
            state.call();
        } else {
            Step(state);
        }
    }
}

void Scheduler::RunEndOfFrame() {
    // Gathered first: whoever begins to wait from here on waits for the next frame's end.
    std::vector<RoutineState*> waiting;
    for (const auto& state : _entries) {
        if (state->waitsFor == Wait::Kind::EndOfFrame) waiting.push_back(state.get());
    }
    // Step passes over entries that have ended, including those stopped by an earlier one in this
    // loop.
    for (RoutineState* state : waiting) Step(*state);
    std::erase_if(_entries, [](const auto& state) { return !state->IsLive(); });
}

void Scheduler::Step(RoutineState& state) {
    while (state.IsLive()) {
        const std::size_t depth = state.stack.size();
        // The handle is copied because resuming may push an inner routine and move the stack's
        // elements.
        const Routine::Handle top = state.stack.back()._handle;
        top.promise().state = &state;
        top.resume();
        if (top.done()) {
            // Frees the finished coroutine; the loop then resumes the one that awaited it, without
            // waiting a frame.
            state.stack.pop_back();
            if (state.stack.empty()) state.stopped = true;
        } else if (state.stack.size() == depth) {
            return;  // it waits for time, not for an inner routine
        }
    }
}

}  // namespace engine
