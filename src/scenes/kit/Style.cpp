/*
 * Makes the kit's text styles and sprites, so that colours, shrinking and nine-slice borders are
 * decided in one place. The three text styles are plain values that a caller may still change
 * before use, and `Art` joins a picture's name with the border listed for it here.
 */
#include "scenes/kit/Style.h"

#include <map>
#include <string>

namespace scenes {
namespace {

/// The nine-slice borders of the sliced pictures, in their pixels.
engine::Border BorderOf(std::string_view name) {
    using engine::Border;
    // Left, bottom, right, top.
    static const std::map<std::string, Border, std::less<>> borders{
        {"ui/panel", Border::All(96)},         {"ui/card", Border::All(44)},
        {"ui/card_selected", Border::All(44)}, {"ui/card_gold", Border::All(44)},
        {"ui/ribbon", {150, 0, 150, 0}},       {"ui/button_green", {64, 64, 64, 54}},
        {"ui/button_blue", {64, 64, 64, 54}},  {"ui/button_amber", {64, 64, 64, 54}},
        {"ui/button_coral", {64, 64, 64, 54}}, {"ui/button_grey", {64, 64, 64, 54}},
        {"ui/pill", {40, 38, 40, 38}},         {"ui/pill_light", {40, 38, 40, 38}},
        {"ui/field", Border::All(36)},         {"ui/badge", Border::All(35)},
        {"ui/bar_back", {28, 27, 28, 27}},     {"ui/bar_fill", {20, 19, 20, 19}},
        {"ui/tab_on", Border::All(48)},        {"ui/tab_off", Border::All(48)},
        {"ui/bubble", {120, 90, 56, 56}},      {"ui/rounded", Border::All(32)},
    };
    // `std::less<>` lets the lookup take a `string_view` without building a string. A name that
    // isn't listed, such as "icons/close", gets a default `Border{}`.
    const auto found = borders.find(name);
    return found == borders.end() ? Border{} : found->second;
}

}  // namespace

// The lower limit never exceeds the size itself: text of 44 may shrink to 32, while text of 28
// stays at 28.
engine::TextStyle Ink(float size, engine::TextAlign align) {
    return {.size = size,
            .color = kInk,
            .align = align,
            .minSize = std::min(size, kSmallestText),
            .ellipsis = true};
}

// The outline grows with the text, about 7 at size 64, but is never thinner than 3, which applies
// below a size of about 27.
engine::TextStyle Outlined(float size, engine::Color color, engine::TextAlign align) {
    return {.size = size,
            .color = color,
            .outline = std::max(3.f, size * 0.11f),
            .outlineColor = kInk,
            .align = align,
            .minSize = std::min(size, kSmallestText),
            .ellipsis = true};
}

// The only one of the three styles that wraps. Markup isn't switched on here; a caller whose text
// has links sets it.
engine::TextStyle Paragraph(float size, engine::TextAlign align) {
    return {.weight = engine::FontWeight::Bold,
            .size = size,
            .color = kSoftInk,
            .align = align,
            .lineSpacing = 1.3f,
            .wrap = true,
            .minSize = std::min(size, kSmallestText),
            .ellipsis = true};
}

// The full name is the key, folder included, so a new sliced picture needs its own entry in
// `BorderOf`.
engine::Sprite Art(std::string_view name) {
    return engine::Sprite(name, BorderOf(name));
}

}  // namespace scenes
