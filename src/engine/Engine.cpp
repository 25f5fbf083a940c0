#include "engine/Engine.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

Engine* current = nullptr;

/// Pictures are read and let go by the screenful. The C library's allocator raises its threshold for
/// mapping a large block by itself after the first such block is freed, and from then on places
/// pictures in the heap, whose freed room stays resident: a screen's pictures would keep tens of
/// megabytes after they are gone. A fixed threshold gives each large block back when it is freed.
constexpr int kMappedFrom = 128 << 10;
/// Each thread that allocates gets a heap of its own, whose freed room stays resident: with a dozen
/// threads that read pictures and render texts, that came to a megabyte or two.
constexpr int kHeaps = 2;

}  // namespace

Engine::Engine() {
    if (current) throw std::logic_error("There is an engine already");
    current = this;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_ARENA_MAX, kHeaps);
}

Engine::~Engine() {
    SetPaused(true);
    Use<Stage>().DestroyAll();
    Each(&System::Commit);
    _posted.clear();
    while (!_systems.empty()) {
        Entry last = std::move(_systems.back());
        _systems.pop_back();
        last.system.reset();
        last.forget();
    }
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

template <class... Args>
void Engine::Each(void (System::*hook)(Args...), Args... args) {
    // By index: a hook may bring another system into being.
    for (std::size_t i = 0; i < _systems.size(); ++i) (*_systems[i].system.*hook)(args...);
}

void Engine::Frame(float seconds, bool draw) {
    if (_paused) return;
    Stage& stage = Use<Stage>();
    Scheduler& scheduler = Use<Scheduler>();
    Time::Advance(std::clamp(seconds, 0.f, kMaxDelta));

    const auto posted = std::exchange(_posted, {});
    Each(&System::BeginFrame);
    for (const auto& call : posted) call();
    Input::BeginFrame();
    Each(&System::HandleInput);
    stage.RunStarts();
    for (_unsteppedTime += Time::DeltaTime(); _unsteppedTime >= kFixedStep; _unsteppedTime -= kFixedStep) {
        Each(&System::FixedStep, kFixedStep);
    }
    stage.RunUpdates();
    scheduler.RunDue();
    Tween::AdvanceAll(Time::DeltaTime());
    stage.RunLateUpdates();
    Each(&System::Layout);
    if (draw) Each(&System::Draw);
    scheduler.RunEndOfFrame();
    stage.FreeDestroyed();
    SceneManager::ApplyRequest();
    Each(&System::Commit);
}

void Engine::Draw() {
    Each(&System::Layout);
    Each(&System::Draw);
}

void Engine::Post(std::function<void()> call) {
    _posted.push_back(std::move(call));
}

void Engine::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    Use<Stage>().SendPause(paused);
    Each(&System::OnPause, paused);
    if (paused) Each(&System::Commit);
}

}  // namespace engine
