#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

/// Seconds that one call of `step` takes: the best of a few rounds of many calls, since a shared
/// machine only ever adds time.
inline double SecondsPerCall(const std::function<void()>& step, int calls = 200, int rounds = 5) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call) step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / calls);
    }
    return best;
}

struct Pair {
    double ours, reference;
};

/// The same for two steps timed in turns, round by round, so that a load that comes and goes on a
/// shared machine weighs on both alike.
inline Pair SecondsPerCallInTurns(const std::function<void()>& ours, const std::function<void()>& reference,
                                  int calls = 200, int rounds = 7) {
    Pair best{1e9, 1e9};
    for (int round = 0; round < rounds; ++round) {
        best.ours = std::min(best.ours, SecondsPerCall(ours, calls, 1));
        best.reference = std::min(best.reference, SecondsPerCall(reference, calls, 1));
    }
    return best;
}

}  // namespace bench
