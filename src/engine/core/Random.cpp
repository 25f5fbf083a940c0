/*
 * Advances a 64-bit state by a fixed step and mixes it into each draw. The free functions in
 * Random share one stream, held by an engine system, so every draw shifts the results of later
 * ones.
 */
#include "engine/core/Random.h"

#include "engine/Engine.h"

namespace engine {

// SplitMix64. The standard library's distributions differ from one compiler to the next.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomStream::Range(int low, int top) {
    if (top <= low) return low;
    // Widened to 64 bits because the span may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(top) - low)));
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Value();
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and can't round
    // up to 1.
    return float(Next() >> 40) / float(1 << 24);
}

namespace Random {
namespace {

struct Dice : System {
    RandomStream stream;
};

RandomStream& Stream() {
    return Engine::Use<Dice>().stream;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

int Range(int low, int top) {
    return Stream().Range(low, top);
}

float Range(float low, float high) {
    return Stream().Range(low, high);
}

float Value() {
    return Stream().Value();
}

}  // namespace Random
}  // namespace engine
