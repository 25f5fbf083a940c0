#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class FontWeight { ExtraBold, Bold };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How a text looks and how it meets the edges of its box. Lengths are in the box's units.
struct TextStyle {
    FontWeight weight = FontWeight::ExtraBold;
    float size = 48;
    Color color{1, 1, 1, 1};  ///< Its alpha fades the outline too.
    float outline = 0;        ///< Thickness outside the letters; shrinks with the text.
    Color outlineColor{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    float lineSpacing = 1.25f;  ///< Height of a line, in sizes.
    bool wrap = false;          ///< Break lines at the box's width, between words where possible.
    float minSize = 0;          ///< Above 0: text that does not fit shrinks, down to this size.
    bool ellipsis = false;      ///< What still does not fit is cut and ends in an ellipsis.
    /// Read <color=#RRGGBB>, <u> and <link="id"> with their closing tags. Never for text that a
    /// player or a server supplies.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box, ready for `Renderer::DrawText`. Keep it from frame to frame: it lays itself
/// out only when it is needed after a change, and holds the picture of its letters. Measuring needs
/// no graphics device. Bytes that are not UTF-8 show as question marks.
class TextBlock {
public:
    TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;
    ~TextBlock();

    /// Cheap when nothing changed, so it may be called every frame. A box without width or height
    /// sets no limit that way; the text is aligned to that line or point.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// What is shown: no markup, a line feed between lines, the ellipsis if there is one.
    std::string ShownText() const;
    /// The id of the link under a point in the box's coordinates.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The middle of the first stretch of a link, in the box's coordinates.
    std::optional<Vec2> LinkPosition(std::string_view id) const;

    /// The room that a text asks for at its full size; it wraps only if the style says so and
    /// `width` is above 0.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

    /// What the renderer makes of it, in text/TextState.h.
    struct State;

private:
    friend class Renderer;

    std::unique_ptr<State> _state;
};

}  // namespace engine
