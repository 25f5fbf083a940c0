#include "engine/render/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/render/text/Markup.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 1000;
/// The rendered letters kept, in bytes of pixels: the letters of several screens.
constexpr std::size_t kGlyphBudget = std::size_t{8} << 20;

TTF_Font* Open(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!font) throw std::runtime_error("Cannot read the font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold(Assets::Path("fonts/Mplus2-Bold.otf"));
        return bold;
    }
    static Font extraBold(Assets::Path("fonts/Mplus2-ExtraBold.otf"));
    return extraBold;
}

Font::Font(const std::string& path) {
    TTF_Init();
    _measuring = Open(path);
    _drawing = Open(path);
}

Font::~Font() {
    TTF_CloseFont(_drawing);
    TTF_CloseFont(_measuring);
    TTF_Quit();
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // SDL_ttf applies this font's kerning only to whole strings, so measure the pair as one.
    const auto [entry, isNew] = _kernings.try_emplace({first, second});
    if (isNew)
        entry->second =
            Width(std::u32string{first, second}) - Width({&first, 1}) - Width({&second, 1}) + Width({});
    return entry->second;
}

float Font::Width(std::u32string_view letters) {
    std::string text = " ";  // the spaces keep overhanging strokes out of the width
    for (const char32_t letter : letters) AppendUtf8(text, letter);
    int width = 0;
    TTF_SizeUTF8(_measuring, (text + " ").c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

const Font::Glyph& Font::Render(char32_t letter, float size, int outline) {
    // Sizes are whole points; one point at a made-up resolution gives the fractions.
    const int dpi = std::max(72, static_cast<int>(std::lround(size * 72)));
    const auto key = std::make_tuple(letter, dpi, outline);
    if (const auto kept = _glyphs.find(key); kept != _glyphs.end()) return kept->second;
    if (_glyphBytes > kGlyphBudget) {
        _glyphs.clear();
        _glyphBytes = 0;
    }

    if (dpi != _drawingDpi) TTF_SetFontSizeDPI(_drawing, 1, dpi, dpi);
    _drawingDpi = dpi;
    if (outline != TTF_GetFontOutline(_drawing)) TTF_SetFontOutline(_drawing, outline);

    // The surface is a line high and grows for strokes that reach left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(_drawing, letter, &left, nullptr, nullptr, &top, nullptr);
    const int ascent = TTF_FontAscent(_drawing) - 2 * outline;
    Glyph glyph{.origin = {outline - std::min(left, 0), outline + std::max(ascent, top - 2 * outline)}};
    // A white letter: its alpha is all there is to keep.
    if (const pixels::Surface white{TTF_RenderGlyph32_Blended(_drawing, letter, {255, 255, 255, 255})}) {
        const pixels::Surface argb{SDL_ConvertSurfaceFormat(white.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
        if (argb) {
            glyph.width = argb->w;
            glyph.height = argb->h;
            glyph.coverage.resize(std::size_t(argb->w) * std::size_t(argb->h));
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  y * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    glyph.coverage[std::size_t(y) * std::size_t(argb->w) + std::size_t(x)] =
                        Uint8(row[x] >> 24);
            }
        }
    }
    _glyphBytes += glyph.coverage.size();
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine
