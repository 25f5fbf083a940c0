#pragma once

// The library's own name for its font: the tag behind it differs from one release to the next.
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/MappedFile.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/TextBlock.h"
#include "engine/render/device/Pixels.h"

namespace engine {

/// One weight of the game's typeface. Measures are in ems and unhinted, so a text breaks into the
/// same lines at whatever size it is drawn. Measuring is for the main thread; letters may be rendered
/// on any, as the texts of a frame are rendered side by side.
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
    /// The letter at that many pixels to the em; with an outline, the stroke around its edge. Kept a
    /// while: screens draw the same letters at the same sizes again and again.
    std::shared_ptr<const Glyph> Render(char32_t letter, float size, int outline);
    /// Renders those of the letters that aren't kept at that size, sharing them out with the pool's
    /// threads: a long text at a new size has dozens, and a frame waits for the slowest of its texts.
    void RenderAhead(std::span<const char32_t> letters, float size, int outline, WorkerPool& pool);

private:
    /// A font of the library renders on one thread at a time, so each thread that renders takes
    /// one of its own.
    struct Drawing {
        TTF_Font* font = nullptr;
        int dpi = 0;
    };

    float Width(std::u32string_view letters);
    float LetterWidth(char32_t letter);
    Glyph RenderWith(Drawing& drawing, char32_t letter, int dpi, int outline);
    Drawing TakeDrawing();

    std::string _path;
    /// The fonts read from it for as long as they live.
    MappedFile _file;
    TTF_Font* _measuring = nullptr;
    std::map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
    /// The terms of the kerning measure that recur from pair to pair.
    std::map<char32_t, float> _letterWidths;
    std::optional<float> _emptyWidth;

    /// Guards what follows, which the threads that render share.
    std::mutex _mutex;
    std::condition_variable _drawingLeft;
    std::vector<Drawing> _idle;
    std::vector<TTF_Font*> _opened;
    /// By letter, dots per inch and outline.
    std::map<std::tuple<char32_t, int, int>, std::shared_ptr<const Glyph>> _glyphs;
    std::size_t _glyphBytes = 0;
};

}  // namespace engine
