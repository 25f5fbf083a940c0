/*
 * Draws modal sheets with a row of choices, and toasts that time themselves out. A press on a
 * choice goes through Choose, which takes the sheet down and then runs that choice's action.
 */
#include "desktop/overlay/FormLayer.h"

#include "desktop/overlay/Look.h"

namespace desktop {

using engine::Rect;
using engine::Vec2;

FormLayer::FormLayer(std::string title, std::string text, std::vector<Choice> choices, bool holdsAppPaused)
    : OverlayLayer(Depth::Sheet),
      _title(std::move(title)),
      _text(std::move(text)),
      _choices(std::move(choices)),
      _holdsAppPaused(holdsAppPaused) {}

void FormLayer::Choose(std::size_t index) {
    // The sheet is dismissed first, so an action that opens another sheet does not have this one
    // still standing. A choice without an action just closes.
    Dismiss();
    if (_choices[index].chosen) _choices[index].chosen();
}

void FormLayer::Compose(Sketch& sketch) {
    const Rect panel = Look::TitledPanel(sketch, _title, stars ? 1020 : 900);

    const float textTop = panel.max.y - 130;
    // The stars reach from 235 to 365 above the panel's bottom, between the buttons' top at 220
    // and the text's end at 380.
    const float textBottom = panel.min.y + (stars ? 380 : 260);
    sketch.Text(_text, {{panel.min.x + 70, textBottom}, {panel.max.x - 70, textTop}}, Look::Paragraph(44));
    if (stars) {
        for (int i = 0; i < 5; ++i) {
            sketch.Picture(engine::Sprite("icons/star"),
                           Rect::Around({-300.f + 150 * i, panel.min.y + 300}, Vec2(130)));
        }
    }

    // Margins of 70 and gaps of 40 come off the 920 wide panel: two choices get 370 each, one gets
    // 780.
    const float width = (panel.Width() - 140 - 40 * float(_choices.size() - 1)) / float(_choices.size());
    for (std::size_t i = 0; i < _choices.size(); ++i) {
        const float left = panel.min.x + 70 + float(i) * (width + 40);
        const Rect button{{left, panel.min.y + 70}, {left + width, panel.min.y + 220}};
        Look::TextButton(sketch, button, _choices[i].label,
                         _choices[i].main ? Look::ButtonColor::Green : Look::ButtonColor::Blue,
                         {this, [this, i] { Choose(i); }}, _choices[i].control);
    }
}

void ToastLayer::OnAdvance() {
    if (Age() >= kSeconds) Dismiss();
}

// No touch area is laid here, so the toast itself takes no presses from the game.
void ToastLayer::Compose(Sketch& sketch) {
    const Rect plate = Rect::Around({0, Sketch::ScreenRect().max.y * 0.22f}, {880, 130});
    sketch.Picture(engine::Sprite("ui/pill", {40, 38, 40, 38}), plate);
    sketch.Text(_text, {{plate.min.x + 40, plate.min.y}, {plate.max.x - 40, plate.max.y}},
                Look::Style(44, Look::kWhite));
}

}  // namespace desktop
