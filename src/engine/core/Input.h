#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerButton { Primary, Secondary };
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

/// The pointer and the keyboard as this frame sees them. Positions are screen pixels.
///
/// A frame sees at most one press or release; further ones wait for the next frames. So a click that
/// is quicker than a frame still reads as a press and then a release, each at its own place.
namespace Input {

Vec2 PointerPosition();
bool PointerDown(PointerButton button = PointerButton::Primary);  ///< Pressed in this frame.
bool PointerHeld(PointerButton button = PointerButton::Primary);
bool PointerUp(PointerButton button = PointerButton::Primary);  ///< Released in this frame.
/// Notches turned in this frame; positive is away from the player.
Vec2 Wheel();
/// UTF-8. A frame has either text or keys, so that their order is kept.
const std::string& TypedText();
const std::vector<Key>& PressedKeys();

// For the host, between frames.
void FeedMove(Vec2 position);
void FeedPress(Vec2 position, PointerButton button = PointerButton::Primary);
void FeedRelease(Vec2 position, PointerButton button = PointerButton::Primary);
void FeedWheel(Vec2 notches);
void FeedText(std::string text);
void FeedKey(Key key);

/// The engine's own: takes this frame's share of what was fed.
void BeginFrame();

}  // namespace Input
}  // namespace engine
