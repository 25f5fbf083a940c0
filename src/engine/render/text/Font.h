#pragma once

// The library's own name for its font: the tag behind it differs from one release to the next.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/MappedFile.h"
#include "engine/render/TextBlock.h"
#include "engine/render/device/Pixels.h"

namespace engine {

/// One weight of the game's typeface. Measures are in ems and unhinted, so a text breaks into the
/// same lines at whatever size it is drawn.
class Font {
public:
    /// How much of each pixel a letter covers, from 0 to 255, over the rectangle that holds its ink,
    /// and where its pen position on the baseline lies in it.
    struct Glyph {
        int width = 0, height = 0;
        std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
        SDL_Point origin{};
    };

    /// Throws if the font's file cannot be read.
    static Font& Get(FontWeight weight);

    explicit Font(const std::string& path);
    Font(const Font&) = delete;
    ~Font();

    float Advance(char32_t letter);
    /// What to add between these two letters.
    float Kerning(char32_t first, char32_t second);
    /// The letter at that many pixels to the em; with an outline, the stroke around its edge. Kept
    /// until the next call: screens draw the same letters at the same sizes again and again.
    const Glyph& Render(char32_t letter, float size, int outline);

private:
    float Width(std::u32string_view letters);
    float LetterWidth(char32_t letter);

    /// The fonts read from it for as long as they live.
    MappedFile _file;
    TTF_Font* _measuring = nullptr;
    TTF_Font* _drawing = nullptr;
    int _drawingDpi = 0;
    std::map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    /// The terms of the kerning measure that recur from pair to pair.
    std::map<char32_t, float> _letterWidths;
    std::optional<float> _emptyWidth;
    /// By letter, dots per inch and outline.
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::size_t _glyphBytes = 0;
};

}  // namespace engine
