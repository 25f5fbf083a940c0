#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads for work that touches nothing of the scene, such as decoding pictures. The threads
/// start with the first job. Jobs still queued when the pool ends are dropped; their futures then
/// report a broken promise.
class WorkerPool {
public:
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// How many threads a pool runs: one core is left to the frame that waits for the work.
    static unsigned Threads();

    /// Whether a frame waits for the job, which then goes before those that work ahead for later.
    enum class Wait { Later, Now };

    template <class Job>
    auto Submit(Job job, Wait wait = Wait::Later) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Push([task] { (*task)(); }, wait);
        return result;
    }

private:
    void Push(std::function<void()> job, Wait wait);
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

}  // namespace engine
