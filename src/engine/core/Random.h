#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    /// Excludes `top`. An empty range gives `low`.
    int Range(int low, int top);
    float Range(float low, float high);
    /// From 0, up to but excluding 1.
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The game's stream. Mere decoration keeps a stream of its own, so that it never changes a game.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int top);
float Range(float low, float high);
float Value();

}  // namespace Random
}  // namespace engine
