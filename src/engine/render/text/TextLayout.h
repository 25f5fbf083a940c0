#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextBlock.h"
#include "engine/render/text/Markup.h"

namespace engine {

/// A text broken into lines, each letter at its place in the box.
struct TextLayout {
    struct Placed {
        Letter letter;
        Vec2 pen;     ///< The letter's start on its baseline.
        Rect bounds;  ///< Its advance, a line high.
    };

    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// All that the letters may touch, with their outline; inside out if there are none.
    Rect InkBounds() const;

    std::vector<std::vector<Placed>> lines;
    float size = 0;     ///< After shrinking.
    float outline = 0;  ///< Likewise.
    Vec2 extent{0, 0};
};

}  // namespace engine
