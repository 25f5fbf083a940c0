#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _jobs.clear();
    }
    for (std::jthread& thread : _threads) thread.request_stop();
    _threads.clear();  // joins
}

unsigned WorkerPool::Threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
}

void WorkerPool::Push(std::function<void()> job, Wait wait) {
    {
        std::lock_guard lock(_mutex);
        if (wait == Wait::Now) {
            _jobs.push_front(std::move(job));
        } else {
            _jobs.push_back(std::move(job));
        }
        if (_threads.empty()) {
            for (unsigned i = 0; i < Threads(); ++i)
                _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    }
    _queued.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            if (!_queued.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace engine
