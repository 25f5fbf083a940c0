#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/System.h"

namespace engine {

/// Runs frames and owns all that lives in them. There is one engine at a time; ending it destroys
/// every node and system, so nothing passes from one run (or test) to the next.
class Engine {
public:
    static constexpr float kFixedStep = 1.f / 60;
    static constexpr float kMaxDelta = 0.1f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();

    /// The engine's system of that type, made on first use.
    template <class T>
    static T& Use() {
        return slot<T> ? *slot<T> : Install<T>();
    }
    /// Makes a system that needs arguments. `Find` reaches it afterwards.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        slot<T> = new T(std::forward<Args>(args)...);
        Get()._systems.push_back({std::unique_ptr<System>(slot<T>), [] { slot<T> = nullptr; }});
        return *slot<T>;
    }
    /// The system if it exists, else null.
    template <class T>
    static T* Find() {
        return slot<T>;
    }

    /// Runs one frame of that length, unless the app is paused.
    void Frame(float seconds = kFixedStep, bool draw = false);
    /// Lays out and draws the present state without moving time.
    void Draw();
    /// Runs `call` at the start of the next frame: how the outside world answers.
    void Post(std::function<void()> call);

    /// For the host, between frames.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Asks the host to end the run after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    int targetFrameRate = 30;  ///< What the host paces frames to.

private:
    struct Entry {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    template <class T>
    static inline T* slot = nullptr;

    template <class... Args>
    void Each(void (System::*hook)(Args...), Args... args);

    std::vector<Entry> _systems;
    std::vector<std::function<void()>> _posted;
    double _unsteppedTime = 0;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace engine
