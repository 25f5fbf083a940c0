#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// A module with one instance to an engine (physics, the UI's events, the renderer, the platform).
/// `Engine::Use<T>()` makes it on first use. Systems outlive every node and end in reverse order.
/// The hooks are listed in the order in which a frame calls them.
class System : public Object {
public:
    virtual void BeginFrame() {}
    virtual void HandleInput() {}
    /// Once for every 1/60 s of scaled time.
    virtual void FixedStep(float /*seconds*/) {}
    virtual void Layout() {}
    /// Skipped in frames that nobody looks at, so it must not change the game.
    virtual void Draw() {}
    /// At the end of a frame, of a pause and of the run.
    virtual void Commit() {}

    virtual void OnPause(bool /*paused*/) {}
};

}  // namespace engine
