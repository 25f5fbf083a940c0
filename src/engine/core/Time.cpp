/*
 * Keeps one clock per engine, as a system made on first use, and lets `Advance` move it once per
 * frame. The other functions read that state, so the values stay the same throughout a frame. A
 * changed scale shows in `DeltaTime` only from the next `Advance`.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine::Time {
namespace {

struct Clock : System {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    long frames = 0;
};

Clock& State() {
    return Engine::Use<Clock>();
}

}  // namespace

float DeltaTime() {
    return State().delta;
}

float UnscaledDeltaTime() {
    return State().unscaledDelta;
}

double Now() {
    return State().now;
}

double UnscaledNow() {
    return State().unscaledNow;
}

long FrameCount() {
    return State().frames;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so `now` can stand still but not run back.
    State().scale = std::max(scale, 0.f);
}

void Advance(float seconds) {
    Clock& clock = State();
    clock.unscaledDelta = seconds;
    // At scale 0.5, a frame of 0.02 s adds 0.01 to `now` and 0.02 to `unscaledNow`.
    clock.delta = seconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frames;
}

}  // namespace engine::Time
