#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/System.h"

namespace engine {

/// One started routine or delayed call.
struct RoutineState {
    Ref<const Object> owner;
    std::vector<Routine> stack;  ///< The routine, and above it those that it is waiting for.
    Callback<> call;             ///< A delayed call has this and no stack.
    Wait::Kind waitsFor = Wait::Kind::ScaledTime;
    double dueAt = 0;
    long waitsSinceFrame = 0;
    bool stopped = false;

    bool IsLive() const { return !stopped && owner; }
    void BeginWait(Wait wait);
};

/// Resumes routines and runs delayed calls, in the order in which they were started. Stopping only
/// marks an entry; its coroutine is freed later, so a routine can stop itself.
class Scheduler : public System {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    RoutineHandle Delay(const Object& owner, Callback<> call, double seconds);
    void StopRoutines(const Object& owner);

    void RunDue();
    void RunEndOfFrame();

private:
    static void Step(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _entries;
};

}  // namespace engine
