#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace desktop {

/// One moment of the overlay, as a list of what is drawn and what can be pressed. Drawing, hit tests
/// and reports all read the same list, so they cannot disagree. Lengths are units of the game's
/// canvas, counted from the middle of the screen's bottom edge.
class Sketch {
public:
    struct Item {
        engine::Rect rect;
        engine::Sprite sprite;
        engine::Paint paint;
        float degrees = 0;
        std::string text;
        engine::TextStyle style;
        std::optional<engine::Rect> clip;
    };
    struct Area {
        engine::Rect rect;
        std::string name;
        engine::Callback<> action;
    };

    /// The button over `pressed` is drawn sunk.
    explicit Sketch(std::optional<engine::Rect> pressed = {}) : _pressed(pressed) {}

    /// Screen pixels to a unit.
    static float Scale();
    static engine::Rect ScreenRect();
    static engine::Transform2D ToScreen();

    void Fill(const engine::Rect& rect, engine::Color color);
    void Picture(const engine::Sprite& sprite, const engine::Rect& rect, engine::Color tint = {},
                 float degrees = 0);
    /// Repeats a square picture of that side.
    void Tile(const engine::Sprite& sprite, const engine::Rect& rect, float side, engine::Vec2 shift);
    void Text(std::string text, const engine::Rect& rect, const engine::TextStyle& style);
    /// Confines what follows, until it is called without a rectangle.
    void Clip(std::optional<engine::Rect> rect = {}) { _clip = rect; }

    /// Takes the presses in a rectangle. Without an action it only blocks them.
    void Touch(const engine::Rect& rect, engine::Callback<> action = {}, std::string name = {});
    /// `Touch`, returning where the button's picture belongs just now.
    engine::Rect Button(const engine::Rect& rect, engine::Callback<> action, std::string name);

    const std::vector<Item>& Items() const { return _items; }
    const std::vector<Area>& Areas() const { return _areas; }
    /// The topmost area under a screen point, or null.
    const Area* AreaAt(engine::Vec2 screenPoint) const;

private:
    Item& AddItem(const engine::Rect& rect);

    std::vector<Item> _items;
    std::vector<Area> _areas;
    std::optional<engine::Rect> _pressed;
    std::optional<engine::Rect> _clip;
};

}  // namespace desktop
