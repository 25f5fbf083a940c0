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
/// start with the first job. Jobs still queued when the pool ends, or queued while it ends, are
/// dropped; their futures then report a broken promise.
class WorkerPool {
public:
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// How many threads of a pool take any job: one core is left to the frame that waits for the work.
    static unsigned Threads();
    /// How many more take only jobs that a frame waits for, as reading ahead for later screens can
    /// keep the others busy for many milliseconds.
    static constexpr unsigned kUrgentThreads = 2;

    /// Whether a frame waits for the job, which then goes before those that work ahead for later.
    enum class Wait { Later, Now };

    template <class Job>
    auto Submit(Job job, Wait wait = Wait::Later) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Push([task] { (*task)(); }, wait);
        return result;
    }

    /// Runs on the calling thread the first queued job that a frame waits for, if there is one, as a
    /// thread that would only wait for such jobs may as well do one. Whether it ran one.
    bool HelpNow();

private:
    void Push(std::function<void()> job, Wait wait);
    void Work(const std::stop_token& stop, bool urgentOnly);

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::deque<std::function<void()>> _now, _later;
    std::vector<std::jthread> _threads;
    bool _stopping = false;
};

}  // namespace engine
