#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// What a routine can `co_await`, besides another routine. To wait for a condition, loop on `NextFrame`.
struct Wait {
    enum class Kind { ScaledTime, UnscaledTime, EndOfFrame };
    Kind kind = Kind::ScaledTime;
    double seconds = 0;
};
inline Wait Seconds(double seconds) {
    return {Wait::Kind::ScaledTime, seconds};
}
inline Wait UnscaledSeconds(double seconds) {
    return {Wait::Kind::UnscaledTime, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Timed behaviour, written as a coroutine and run by `Component::StartRoutine`.
///
/// Write routines as member or free functions that take values, never as capturing lambdas. GCC 12
/// frees twice a lambda or aggregate temporary inside a `co_await` expression: name it in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine or a delayed call. An empty or finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
