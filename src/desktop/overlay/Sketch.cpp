/*
 * Collects drawn items and touch areas in canvas units and converts between those units and screen
 * pixels. Both lists keep the order of the calls, so what is added later lies on top: it is drawn
 * last, and AreaAt finds it first.
 */
#include "desktop/overlay/Sketch.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace desktop {

using engine::Rect;
using engine::Vec2;

float Sketch::Scale() {
    const Vec2 fit = engine::Screen::Size() / Vec2(1080, 1920);
    // The smaller ratio lets 1080 by 1920 units fit both ways. At 1080 by 2400 pixels the ratios
    // are 1 and 1.25, so the scale is 1 and ScreenRect is 2400 units high.
    return std::min(fit.x, fit.y);
}

Rect Sketch::ScreenRect() {
    const Vec2 size = engine::Screen::Size() / Scale();
    return {{-size.x / 2, 0}, {size.x / 2, size.y}};
}

engine::Transform2D Sketch::ToScreen() {
    return engine::Transform2D::From({engine::Screen::Size().x / 2, 0}, 0, Vec2(Scale()));
}

Sketch::Item& Sketch::AddItem(const Rect& rect) {
    Item& item = _items.emplace_back();
    item.rect = rect;
    item.clip = _clip;
    return item;
}

void Sketch::Fill(const Rect& rect, engine::Color color) {
    Picture({}, rect, color);
}

void Sketch::Picture(const engine::Sprite& sprite, const Rect& rect, engine::Color tint, float degrees) {
    Item& item = AddItem(rect);
    item.sprite = sprite;
    item.paint.tint = tint;
    item.degrees = degrees;
}

void Sketch::Tile(const engine::Sprite& sprite, const Rect& rect, float side, Vec2 shift) {
    Item& item = AddItem(rect);
    item.sprite = sprite;
    // A 300 by 200 rectangle with side 100 and no shift spans 0 to 3 across and 0 to 2 up: six
    // copies.
    item.paint.uv = {shift / side, (shift + rect.Size()) / side};
}

void Sketch::Text(std::string text, const Rect& rect, const engine::TextStyle& style) {
    // Overlay::Draw takes an item without text for a picture.
    if (text.empty()) return;
    Item& item = AddItem(rect);
    item.text = std::move(text);
    item.style = style;
}

void Sketch::Touch(const Rect& rect, engine::Callback<> action, std::string name) {
    _areas.push_back({rect, std::move(name), std::move(action)});
}

Rect Sketch::Button(const Rect& rect, engine::Callback<> action, std::string name) {
    // The area keeps the unsunk rectangle, by which Overlay matches press and release; only the
    // returned one moves.
    Touch(rect, std::move(action), std::move(name));
    const Vec2 sink{0, _pressed == rect ? -6 : 0};
    return {rect.min + sink, rect.max + sink};
}

const Sketch::Area* Sketch::AreaAt(Vec2 screenPoint) const {
    const Vec2 point = ToScreen().Inverse().Apply(screenPoint);
    for (auto area = _areas.rbegin(); area != _areas.rend(); ++area) {
        if (area->rect.Contains(point)) return &*area;
    }
    return nullptr;
}

}  // namespace desktop
