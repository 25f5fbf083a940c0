#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::~WorkerPool() {
    std::vector<std::jthread> threads;
    {
        // A job still running may queue more, as a text shares out its letters: from now on those
        // are dropped, and no thread is started anew.
        std::lock_guard lock(_mutex);
        _stopping = true;
        _now.clear();
        _later.clear();
        threads = std::move(_threads);
    }
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();  // joins
}

unsigned WorkerPool::Threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
}

void WorkerPool::Push(std::function<void()> job, Wait wait) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;  // the job goes, and its future reports a broken promise
        (wait == Wait::Now ? _now : _later).push_back(std::move(job));
        if (_threads.empty()) {
            for (unsigned i = 0; i < Threads() + kUrgentThreads; ++i) {
                _threads.emplace_back([this, urgentOnly = i >= Threads()](const std::stop_token& stop) {
                    Work(stop, urgentOnly);
                });
            }
        }
    }
    // Each thread may take only some jobs, so all are told.
    _queued.notify_all();
}

bool WorkerPool::HelpNow() {
    std::function<void()> job;
    {
        std::lock_guard lock(_mutex);
        if (_now.empty()) return false;
        job = std::move(_now.front());
        _now.pop_front();
    }
    job();
    return true;
}

void WorkerPool::Work(const std::stop_token& stop, bool urgentOnly) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            const auto any = [&] { return !_now.empty() || (!urgentOnly && !_later.empty()); };
            if (!_queued.wait(lock, stop, any)) return;
            auto& queue = _now.empty() ? _later : _now;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
    }
}

}  // namespace engine
