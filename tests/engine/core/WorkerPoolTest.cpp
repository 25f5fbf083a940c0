#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// A picture that a frame waits for must not queue behind those read ahead for later screens: its job
// starts as soon as a worker is free, before any of the later ones queued earlier.
TEST(WorkerPool, AJobThatAFrameWaitsForGoesBeforeTheQueuedLaterOnes) {
    constexpr int kLater = 64;  // more than the pool has threads, so that most of them queue
    WorkerPool pool;
    std::latch release(1);
    std::atomic<int> started{0};
    std::vector<std::future<int>> later;
    for (int i = 0; i < kLater; ++i) {
        later.push_back(pool.Submit([&] {
            const int order = started++;
            release.wait();
            return order;
        }));
    }
    std::future<int> now = pool.Submit([&] { return started++; }, WorkerPool::Wait::Now);
    release.count_down();

    const int nowOrder = now.get();
    int laterStartedAfter = 0;
    for (auto& job : later) laterStartedAfter += job.get() > nowOrder ? 1 : 0;
    // Only those already running when it came started before it.
    EXPECT_GE(laterStartedAfter, kLater - 16);
}

}  // namespace
}  // namespace engine
