#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"

/// The game's one palette and one set of sizes. Lengths are units of the 1080 x 1920 canvas.
namespace scenes {

inline constexpr auto kInk = engine::Color::Hex(0x22304F);
inline constexpr auto kSoftInk = engine::Color::Hex(0x66708A);
inline constexpr auto kCream = engine::Color::Hex(0xFFF6E5);
inline constexpr auto kWhite = engine::Color::Hex(0xFFFFFF);
inline constexpr auto kGreen = engine::Color::Hex(0x4CC96B);
inline constexpr auto kBlue = engine::Color::Hex(0x3FA9F5);
inline constexpr auto kAmber = engine::Color::Hex(0xFFB52E);
inline constexpr auto kCoral = engine::Color::Hex(0xFF6B6B);
inline constexpr auto kBackdrop = engine::Color::Hex(0x101830, 0.65f);

/// Green is the main action, blue any other, amber costs coins or an ad, coral closes or destroys.
enum class Tone { Green, Blue, Amber, Coral, Grey };

inline constexpr float kSmallText = 34;
inline constexpr float kBodyText = 44;
inline constexpr float kButtonText = 54;
inline constexpr float kTitleText = 64;
inline constexpr float kSmallestText = 32;
inline constexpr float kSmallestControl = 120;

/// Ink, for cream and other light ground. Text that is too long shrinks, then ends in an ellipsis.
engine::TextStyle Ink(float size = kBodyText, engine::TextAlign align = engine::TextAlign::Center);
/// Outlined, for coloured ground and scenery.
engine::TextStyle Outlined(float size = kBodyText, engine::Color color = kWhite,
                           engine::TextAlign align = engine::TextAlign::Center);
/// Lighter ink that wraps, for sentences.
engine::TextStyle Paragraph(float size = kBodyText, engine::TextAlign align = engine::TextAlign::Center);

/// A picture of assets/art, such as "ui/card", with its nine-slice border if it has one.
engine::Sprite Art(std::string_view name);

}  // namespace scenes
