#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

/// Lets through as many of the jobs that wait at it as it has been given tickets.
class Tickets {
public:
    void Take() {
        std::unique_lock lock(_mutex);
        _given.wait(lock, [this] { return _left > 0; });
        --_left;
    }
    void Give(int count) {
        {
            std::lock_guard lock(_mutex);
            _left += count;
        }
        _given.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _given;
    int _left = 0;
};

// A picture that a frame waits for must not queue behind those read ahead for later screens. With
// every thread held and then one let go, that one must take it before all the later jobs, though
// they were queued before it.
TEST(WorkerPool, AJobThatAFrameWaitsForGoesBeforeTheQueuedLaterOnes) {
    constexpr int kLater = 16;
    WorkerPool pool;
    const unsigned all = WorkerPool::Threads() + WorkerPool::kUrgentThreads;
    Tickets tickets;
    // Jobs that every thread takes, one each: each holds its thread until it gets a ticket.
    std::vector<std::future<void>> held;
    for (unsigned i = 0; i < all; ++i)
        held.push_back(pool.Submit([&] { tickets.Take(); }, WorkerPool::Wait::Now));
    std::atomic<int> laterStarted{0};
    std::vector<std::future<void>> later;
    for (int i = 0; i < kLater; ++i) later.push_back(pool.Submit([&] { ++laterStarted; }));
    std::future<int> now = pool.Submit([&] { return laterStarted.load(); }, WorkerPool::Wait::Now);

    tickets.Give(1);
    EXPECT_EQ(now.get(), 0) << "later jobs went first";
    tickets.Give(int(all));
    for (auto& job : later) job.get();
    for (auto& job : held) job.get();
}

// A frame that waits for its jobs does one itself rather than wait, even with every thread busy.
TEST(WorkerPool, AThreadThatWaitsDoesAJobThatAFrameWaitsFor) {
    WorkerPool pool;
    const unsigned all = WorkerPool::Threads() + WorkerPool::kUrgentThreads;
    Tickets tickets;
    std::atomic<unsigned> started{0};
    std::vector<std::future<void>> held;
    for (unsigned i = 0; i < all; ++i) {
        held.push_back(pool.Submit(
            [&] {
                ++started;
                tickets.Take();
            },
            WorkerPool::Wait::Now));
    }
    while (started < all) std::this_thread::yield();
    EXPECT_FALSE(pool.HelpNow()) << "nothing is queued";
    const std::thread::id caller = std::this_thread::get_id();
    std::future<bool> now =
        pool.Submit([&] { return std::this_thread::get_id() == caller; }, WorkerPool::Wait::Now);
    std::future<void> later = pool.Submit([] {});
    EXPECT_TRUE(pool.HelpNow());
    EXPECT_TRUE(now.get()) << "done on the calling thread";
    EXPECT_FALSE(pool.HelpNow()) << "a job for later is left to the pool";
    tickets.Give(int(all));
    later.get();
    for (auto& job : held) job.get();
}

}  // namespace
}  // namespace engine
