#pragma once

#include <algorithm>
#include <string>

#include "desktop/overlay/Sketch.h"

/// The overlay's share of the game's look: the palette, the art and a few pieces built from them.
namespace desktop::Look {

inline constexpr engine::Color kInk = engine::Color::Hex(0x22304F);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF6E5);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x4CC96B);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x3FA9F5);
inline constexpr engine::Color kAmber = engine::Color::Hex(0xFFB52E);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xFF6B6B);
inline constexpr engine::Color kWhite{1, 1, 1, 1};

enum class ButtonColor { Green, Blue, Amber, Coral, Grey };

inline engine::TextStyle Style(float size, engine::Color color = kInk, bool outlined = false) {
    engine::TextStyle style;
    style.size = size;
    style.color = color;
    style.minSize = std::min(size, std::max(32.f, size * 0.6f));  // no text under 32 units
    style.ellipsis = true;
    if (outlined) {
        style.outline = size / 8;
        style.outlineColor = kInk;
    }
    return style;
}

/// Several lines that break between words.
inline engine::TextStyle Paragraph(float size, engine::Color color = kInk) {
    engine::TextStyle style = Style(size, color);
    style.weight = engine::FontWeight::Bold;
    style.wrap = true;
    return style;
}

inline void Panel(Sketch& sketch, const engine::Rect& rect) {
    sketch.Picture(engine::Sprite("ui/panel", engine::Border::All(96)), rect);
}

/// A dimmed screen that holds the game back, with a cream panel of that height in its middle under a
/// title ribbon, as the game's own popups look. Returns the panel.
inline engine::Rect TitledPanel(Sketch& sketch, const std::string& title, float height) {
    const engine::Rect screen = Sketch::ScreenRect();
    sketch.Touch(screen);  // the game waits below
    sketch.Fill(screen, kInk.WithAlpha(0.6f));
    const engine::Rect panel = engine::Rect::Around({0, screen.max.y / 2}, {920, height});
    Panel(sketch, panel);
    const engine::Rect ribbon = engine::Rect::Around({0, panel.max.y}, {700, 170});
    sketch.Picture(engine::Sprite("ui/ribbon", {150, 0, 150, 0}), ribbon);
    sketch.Text(title, {{ribbon.min.x + 90, ribbon.min.y + 40}, {ribbon.max.x - 90, ribbon.max.y}},
                Style(60, kWhite, true));
    return panel;
}

/// A rounded plate in a colour, with the ink rim that the game's own shapes have.
inline void Plate(Sketch& sketch, const engine::Rect& rect, engine::Color color) {
    const engine::Sprite rounded("ui/rounded", engine::Border::All(32));
    const float rim = std::max(4.f, rect.Height() * 0.07f);
    sketch.Picture(rounded, rect, kInk);
    sketch.Picture(rounded, {rect.min + rim, rect.max - rim}, color);
}

/// The amber mark that every ad carries.
inline void AdMark(Sketch& sketch, engine::Vec2 topLeft, float height = 64) {
    const engine::Rect rect{{topLeft.x, topLeft.y - height}, {topLeft.x + height * 1.5f, topLeft.y}};
    Plate(sketch, rect, kAmber);
    sketch.Text("Ad", rect, Style(height * 0.6f, kWhite, true));
}

/// A labelled button that sinks while pressed.
inline void TextButton(Sketch& sketch, const engine::Rect& rect, const std::string& label, ButtonColor color,
                       engine::Callback<> action, std::string name = {}) {
    static const char* kNames[] = {"ui/button_green", "ui/button_blue", "ui/button_amber", "ui/button_coral",
                                   "ui/button_grey"};
    const engine::Rect face = sketch.Button(rect, std::move(action), std::move(name));
    sketch.Picture(engine::Sprite(kNames[int(color)], {64, 64, 64, 54}), face);
    const engine::Rect label_rect{{face.min.x + 24, face.min.y + 16}, {face.max.x - 24, face.max.y}};
    sketch.Text(label, label_rect, Style(std::min(56.f, rect.Height() * 0.4f), kWhite, true));
}

/// The round coral button with a cross.
inline void CloseButton(Sketch& sketch, engine::Vec2 center, engine::Callback<> action, std::string name,
                        float side = 140) {
    const engine::Rect face =
        sketch.Button(engine::Rect::Around(center, engine::Vec2(side)), std::move(action), std::move(name));
    sketch.Picture(engine::Sprite("ui/round_coral"), face);
    sketch.Picture(engine::Sprite("icons/close"),
                   engine::Rect::Around(face.Center(), engine::Vec2(side * 0.6f)));
}

}  // namespace desktop::Look
