#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/text/Font.h"

namespace engine {
namespace {

constexpr float kCapitalHeight = 0.73f;
constexpr char32_t kEllipsis = U'\u2026';
/// Lets a text fit the very box that was measured for it, whatever the rounding.
constexpr float kSlack = 1e-3f;

using Line = std::vector<Letter>;

/// Breaks, fits and cuts lines. It counts in ems, so trying another size only changes the room.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : _letters(ReadLetters(text, style.markup)),
          _style(style),
          _box(box),
          _font(Font::Get(style.weight)) {}

    /// Sets the lines at a size and tells whether they fit with every word whole.
    bool SetAt(float size) {
        const auto room = [&](float side) {
            return side > 0 ? side / size - Margins() + kSlack : std::numeric_limits<float>::infinity();
        };
        _room = {room(_box.x), room(_box.y)};
        const bool wordsWhole = Break();
        const Vec2 extent = Extent() - Margins();
        return wordsWhole && extent.x <= _room.x && extent.y <= _room.y;
    }

    /// Sets the lines at the largest allowed size that fits, or else the smallest, and returns it.
    float Fit() {
        if (SetAt(_style.size) || _style.minSize <= 0 || _style.minSize >= _style.size) return _style.size;
        float fits = _style.minSize, tooLarge = _style.size;
        for (int step = 0; step < 7; ++step) {
            const float middle = (fits + tooLarge) / 2;
            (SetAt(middle) ? fits : tooLarge) = middle;
        }
        SetAt(fits);
        return fits;
    }

    void CutToRoom() {
        const std::size_t count = lines.size();
        while (lines.size() > 1 && Height() > _room.y) lines.pop_back();
        for (Line& line : lines) {
            if (Width(line) > _room.x || (&line == &lines.back() && lines.size() < count))
                EndInEllipsis(line);
        }
    }

    /// How far the pen moves for the letter at that index.
    float Step(const Line& line, std::size_t index) const {
        const char32_t code = line[index].code;
        return _font.Advance(code) +
               (index + 1 < line.size() ? _font.Kerning(code, line[index + 1].code) : 0);
    }

    float Width(const Line& line) const {
        float width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += Step(line, i);
        return width;
    }

    Vec2 Extent() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, Width(line));
        return Vec2(width, Height()) + Margins();
    }

    std::vector<Line> lines;

private:
    float Margins() const { return 2 * _style.outline / _style.size; }
    float Height() const { return 1 + static_cast<float>(lines.size() - 1) * _style.lineSpacing; }

    static void TrimEnd(Line& line) {
        while (!line.empty() && line.back().code == ' ') line.pop_back();
    }

    bool Break() {
        bool wordsWhole = true;
        float width = 0;
        lines = {Line()};
        for (const Letter& letter : _letters) {
            Line& line = lines.back();
            if (letter.code == '\n') {
                lines.emplace_back();
                width = 0;
                continue;
            }
            width += _font.Advance(letter.code) +
                     (line.empty() ? 0 : _font.Kerning(line.back().code, letter.code));
            line.push_back(letter);
            if (!_style.wrap || width <= _room.x || letter.code == ' ' || line.size() == 1) continue;

            auto word = std::ranges::find(line.rbegin(), line.rend(), U' ', &Letter::code).base();
            if (word == line.begin()) {
                word = line.end() - 1;
                wordsWhole = false;
            }
            Line next(word, line.end());
            line.erase(word, line.end());
            TrimEnd(line);
            width = Width(next);
            lines.push_back(std::move(next));
        }
        return wordsWhole;
    }

    void EndInEllipsis(Line& line) const {
        std::size_t kept = 0;
        for (float width = _font.Advance(kEllipsis); kept < line.size(); ++kept) {
            width += Step(line, kept);
            if (width > _room.x) break;
        }
        line.resize(kept);
        TrimEnd(line);
        line.push_back(line.empty() ? Letter() : line.back());
        line.back().code = kEllipsis;
    }

    Line _letters;
    const TextStyle& _style;
    Vec2 _box;
    Font& _font;
    Vec2 _room{0, 0};
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : size(style.size) {
    if (text.empty() || !(style.size > 0)) return;
    const Vec2 room = box.Size();
    Typesetter setter(text, style, room);
    size = setter.Fit();
    if (style.ellipsis) setter.CutToRoom();
    outline = style.outline * size / style.size;
    extent = setter.Extent() * size;

    // Both alignments count 0, 1, 2: the halves of the spare room that come before the text.
    const float before = static_cast<float>(style.align) / 2, above = static_cast<float>(style.valign) / 2;
    const float height = style.lineSpacing * size;
    float middle = box.max.y - above * (room.y - extent.y) - outline - size / 2;
    for (const Line& line : setter.lines) {
        auto& placed = lines.emplace_back();
        float x = box.min.x + outline + before * (room.x - 2 * outline - setter.Width(line) * size);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float next = x + setter.Step(line, i) * size;
            // Capitals and digits are what the eye wants centred, not the font's tall line box.
            placed.push_back({line[i],
                              {x, middle - kCapitalHeight * size / 2},
                              {{x, middle - height / 2}, {next, middle + height / 2}}});
            x = next;
        }
        middle -= height;
    }
}

Rect TextLayout::InkBounds() const {
    // In ems: strokes reach a little past a letter's advance, above the line and below the baseline.
    constexpr float kOverhang = 0.2f, kAscender = 1.3f, kDescender = 0.32f;
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect ink{Vec2(kFar), Vec2(-kFar)};
    for (const auto& line : lines) {
        if (line.empty()) continue;
        const Vec2 start = line.front().pen, end{line.back().bounds.max.x, start.y};
        ink.min = glm::min(ink.min, start - Vec2(kOverhang, kDescender) * size - outline);
        ink.max = glm::max(ink.max, end + Vec2(kOverhang, kAscender) * size + outline);
    }
    return ink;
}

}  // namespace engine
