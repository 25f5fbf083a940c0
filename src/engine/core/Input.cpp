/*
 * Queues what the host feeds and deals it out frame by frame. The Feed functions append to the
 * queues or add to the wheel; BeginFrame moves one frame's share into the fields that the query
 * functions read, so nothing fed shows before the next BeginFrame. Pointer, wheel and typing are
 * kept apart, so their order relative to each other is lost.
 */
#include "engine/core/Input.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/Engine.h"

namespace engine::Input {
namespace {

struct PointerEvent {
    enum class Kind { Move, Press, Release };
    Kind kind;
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};

struct Typing {
    std::string text;
    std::vector<Key> keys;
};

struct ButtonState {
    bool held = false;
    bool changed = false;
};

struct Devices : System {
    std::deque<PointerEvent> fedPointer;
    std::deque<Typing> fedTyping;
    Vec2 fedWheel{0};

    Vec2 position{0};
    std::array<ButtonState, 2> buttons;
    Vec2 wheel{0};
    Typing typing;
};

Devices& State() {
    return Engine::Use<Devices>();
}

ButtonState& StateOf(PointerButton button) {
    return State().buttons[std::size_t(button)];
}

// Applies moves up to and including the first press or release that changes a button. Of a queued
// move, press, move and release, one frame takes the first two and the next frame the others.
void TakePointerEvents(Devices& devices) {
    for (ButtonState& button : devices.buttons) button.changed = false;
    while (!devices.fedPointer.empty()) {
        const PointerEvent event = devices.fedPointer.front();
        devices.fedPointer.pop_front();
        devices.position = event.position;
        if (event.kind == PointerEvent::Kind::Move) continue;
        const bool held = event.kind == PointerEvent::Kind::Press;
        // A repeated press or release changes nothing, so it doesn't use up the frame, though its
        // position has been taken.
        if (held == StateOf(event.button).held) continue;
        StateOf(event.button) = {held, true};
        return;
    }
}

}  // namespace

Vec2 PointerPosition() {
    return State().position;
}

bool PointerDown(PointerButton button) {
    return StateOf(button).changed && StateOf(button).held;
}

bool PointerHeld(PointerButton button) {
    return StateOf(button).held;
}

bool PointerUp(PointerButton button) {
    return StateOf(button).changed && !StateOf(button).held;
}

Vec2 Wheel() {
    return State().wheel;
}

const std::string& TypedText() {
    return State().typing.text;
}

const std::vector<Key>& PressedKeys() {
    return State().typing.keys;
}

void FeedMove(Vec2 position) {
    State().fedPointer.push_back({PointerEvent::Kind::Move, position});
}

void FeedPress(Vec2 position, PointerButton button) {
    State().fedPointer.push_back({PointerEvent::Kind::Press, position, button});
}

void FeedRelease(Vec2 position, PointerButton button) {
    State().fedPointer.push_back({PointerEvent::Kind::Release, position, button});
}

void FeedWheel(Vec2 notches) {
    State().fedWheel += notches;
}

void FeedText(std::string text) {
    State().fedTyping.push_back({std::move(text), {}});
}

void FeedKey(Key key) {
    // Each key is an entry of its own: three keys fed together take three frames.
    State().fedTyping.push_back({"", {key}});
}

void BeginFrame() {
    Devices& devices = State();
    TakePointerEvents(devices);
    devices.wheel = std::exchange(devices.fedWheel, Vec2(0));
    // Emptied first, so that the last frame's text or keys don't repeat when nothing is queued.
    devices.typing = {};
    if (!devices.fedTyping.empty()) {
        devices.typing = std::move(devices.fedTyping.front());
        devices.fedTyping.pop_front();
    }
}

}  // namespace engine::Input
