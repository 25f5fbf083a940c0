#include <gmock/gmock.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/device/Pixels.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextRaster.h"

namespace engine {
namespace {

// The font keeps its letters, their measures and its library's state from one text to the next, to
// render texts quickly. None of that may show: each letter, each measure and each text must come out
// exactly as the font library makes them from a font freshly opened for that one purpose.

std::string FontPath(FontWeight weight) {
    return Assets::Path(weight == FontWeight::Bold ? "fonts/Mplus2-Bold.otf" : "fonts/Mplus2-ExtraBold.otf");
}

/// A font of the library's own, opened for one use and closed again, so that nothing carries over.
class FreshFont {
public:
    explicit FreshFont(FontWeight weight) {
        TTF_Init();
        _font = TTF_OpenFont(FontPath(weight).c_str(), 1000);
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    ~FreshFont() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }
    FreshFont(const FreshFont&) = delete;
    FreshFont& operator=(const FreshFont&) = delete;

    float Width(const std::u32string& letters) {
        std::string text = " ";
        for (const char32_t letter : letters) AppendUtf8(text, letter);
        int width = 0;
        TTF_SizeUTF8(_font, (text + " ").c_str(), &width, nullptr);
        return static_cast<float>(width) / 1000;
    }

    /// The letter as the library renders it: the whole surface, a line high, with the pen's place.
    Font::Glyph Render(char32_t letter, int dpi, int outline) {
        TTF_SetFontSizeDPI(_font, 1, dpi, dpi);
        TTF_SetFontOutline(_font, outline);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(_font, letter, &left, nullptr, nullptr, &top, nullptr);
        const int ascent = TTF_FontAscent(_font) - 2 * outline;
        Font::Glyph glyph{
            .origin = {outline - std::min(left, 0), outline + std::max(ascent, top - 2 * outline)}};
        const pixels::Surface white{TTF_RenderGlyph32_Blended(_font, letter, {255, 255, 255, 255})};
        const pixels::Surface argb{SDL_ConvertSurfaceFormat(white.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
        glyph.width = argb->w;
        glyph.height = argb->h;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
            for (int x = 0; x < argb->w; ++x)
                glyph.coverage.push_back(Uint8(reinterpret_cast<const Uint32*>(row)[x] >> 24));
        }
        return glyph;
    }

private:
    TTF_Font* _font = nullptr;
};

int Dpi(float size) {
    return std::max(72, static_cast<int>(std::lround(size * 72)));
}

/// The cover at a place counted from the pen, zero outside the glyph.
int CoverAt(const Font::Glyph& glyph, int x, int y) {
    x += glyph.origin.x;
    y += glyph.origin.y;
    if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 0;
    return glyph.coverage[std::size_t(y) * std::size_t(glyph.width) + std::size_t(x)];
}

struct LetterCase {
    FontWeight weight;
    char32_t letter;
    float size;
    int outline;
};

// Sizes and outlines change from one letter to the next and come back, as when screens of texts of
// several sizes are drawn in turn.
const std::vector<LetterCase> kLetterCases{
    {FontWeight::ExtraBold, U'A', 48, 0},    {FontWeight::ExtraBold, U'g', 48, 4},
    {FontWeight::ExtraBold, U'A', 48, 4},    {FontWeight::ExtraBold, U'W', 11.5f, 0},
    {FontWeight::ExtraBold, U'j', 96, 9},    {FontWeight::ExtraBold, U'g', 48, 0},
    {FontWeight::ExtraBold, U'7', 23.3f, 2}, {FontWeight::ExtraBold, U'\u2026', 30, 0},
    {FontWeight::ExtraBold, U'é', 64, 3},    {FontWeight::ExtraBold, U' ', 40, 0},
    {FontWeight::Bold, U'A', 48, 0},         {FontWeight::Bold, U'y', 27, 0},
    {FontWeight::Bold, U'Q', 140, 0},        {FontWeight::Bold, U'y', 27, 2},
};

/// Pixels of the kept letter that differ from the fresh font's.
int DifferingPixels(const Font::Glyph& kept, const Font::Glyph& fresh) {
    int differing = 0;
    for (int y = 0; y < fresh.height; ++y) {
        for (int x = 0; x < fresh.width; ++x) {
            const int want = fresh.coverage[std::size_t(y) * std::size_t(fresh.width) + std::size_t(x)];
            differing += CoverAt(kept, x - fresh.origin.x, y - fresh.origin.y) != want;
        }
    }
    return differing;
}

TEST(Letters, AreRenderedAsAFreshFontRendersThem) {
    for (const LetterCase& c : kLetterCases) {
        SCOPED_TRACE(testing::Message() << "letter " << std::uint32_t(c.letter) << " at " << c.size
                                        << " with an outline of " << c.outline);
        const auto kept = Font::Get(c.weight).Render(c.letter, c.size, c.outline);
        const Font::Glyph fresh = FreshFont(c.weight).Render(c.letter, Dpi(c.size), c.outline);
        EXPECT_EQ(DifferingPixels(*kept, fresh), 0);
        EXPECT_EQ(kept->coverage.empty(), c.letter == U' ');
    }
}

// The texts of a frame are rendered on several threads at once, each letter at a size of its own.
// Sizes a little apart from the table's keep the letters from being found already rendered.
TEST(Letters, RenderedOnManyThreadsAtOnceComeOutAsOnOne) {
    constexpr int kThreads = 6;
    const auto sizeOf = [](const LetterCase& c, int thread) { return c.size + 0.37f * float(thread + 1); };
    std::vector<std::vector<std::shared_ptr<const Font::Glyph>>> rendered(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < 3; ++round) {
                    for (const LetterCase& c : kLetterCases)
                        rendered[t].push_back(Font::Get(c.weight).Render(c.letter, sizeOf(c, t), c.outline));
                }
            });
        }
    }
    for (int t = 0; t < kThreads; ++t) {
        for (std::size_t i = 0; i < kLetterCases.size(); ++i) {
            const LetterCase& c = kLetterCases[i];
            const Font::Glyph fresh = FreshFont(c.weight).Render(c.letter, Dpi(sizeOf(c, t)), c.outline);
            EXPECT_EQ(DifferingPixels(*rendered[t][i], fresh), 0)
                << "thread " << t << ", letter " << std::uint32_t(c.letter);
        }
    }
}

TEST(Letters, KerningIsWhatTheLibraryMeasuresOfThePairInAWholeString) {
    const std::vector<std::u32string> pairs{U"AV", U"VA", U"To", U"oT", U"AA", U"ff", U"r.", U"Wa", U"aW"};
    for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::Bold}) {
        FreshFont fresh(weight);
        for (const std::u32string& pair : pairs) {
            const float want = fresh.Width(pair) - fresh.Width(pair.substr(0, 1)) -
                               fresh.Width(pair.substr(1, 1)) + fresh.Width(U"");
            EXPECT_EQ(Font::Get(weight).Kerning(pair[0], pair[1]), want) << char(pair[0]) << char(pair[1]);
        }
    }
}

/// A text's picture as it was first made: letters rendered by a fresh font, each on its whole
/// surface, blended on in their colour pixel by pixel, outlines first, small texts drawn twice as
/// large and halved.
Picture Reference(const TextLayout& layout, const TextStyle& style, float scale, const Rect& area) {
    const int oversample = layout.size * scale < 64 ? 2 : 1;
    scale *= float(oversample);
    const Vec2 topLeft{area.min.x, area.max.y};
    Picture sheet(static_cast<int>(std::lround((area.max.x - area.min.x) * scale)),
                  static_cast<int>(std::lround((area.max.y - area.min.y) * scale)));
    const auto stamp = [&](Color color, int outline) {
        FreshFont font(style.weight);
        for (const auto& line : layout.lines) {
            for (const auto& placed : line) {
                const Font::Glyph glyph = font.Render(placed.letter.code, Dpi(layout.size * scale), outline);
                const SDL_Color ink =
                    pixels::ToBytes(outline > 0 ? color : placed.letter.color.value_or(color));
                const int colour[4] = {ink.r, ink.g, ink.b, 255};
                const int penX = static_cast<int>(std::lround((placed.pen.x - topLeft.x) * scale));
                const int penY = static_cast<int>(std::lround((topLeft.y - placed.pen.y) * scale));
                for (int y = 0; y < glyph.height; ++y) {
                    for (int x = 0; x < glyph.width; ++x) {
                        const int sx = penX - glyph.origin.x + x, sy = penY - glyph.origin.y + y;
                        const int c =
                            glyph.coverage[std::size_t(y) * std::size_t(glyph.width) + std::size_t(x)];
                        if (sx < 0 || sy < 0 || sx >= sheet.Width() || sy >= sheet.Height() || c == 0)
                            continue;
                        std::uint8_t* pixel =
                            &sheet.Bytes()[(std::size_t(sy) * std::size_t(sheet.Width()) + std::size_t(sx)) *
                                           4];
                        for (int i = 0; i < 4; ++i)
                            pixel[i] = std::uint8_t((colour[i] * c + pixel[i] * (255 - c) + 127) / 255);
                    }
                }
            }
        }
    };
    if (layout.outline > 0)
        stamp(style.outlineColor, std::max(1, static_cast<int>(std::lround(layout.outline * scale))));
    stamp(style.color, 0);
    return oversample > 1 ? pixels::Halved(sheet) : sheet;
}

struct TextCase {
    std::string text;
    TextStyle style;
    Vec2 box;
    float scale;
};

TEST(TextPictures, AreTheLettersOfAFreshFontBlendedOneByOne) {
    const Color ink{0.13f, 0.19f, 0.31f, 1};
    const std::vector<TextCase> cases{
        {"Best 1,024", {.size = 44, .color = {1, 0.85f, 0.2f, 1}}, {600, 100}, 0.5f},
        {"PLAY GAME", {.size = 54, .outline = 5.9f, .outlineColor = ink}, {500, 120}, 1},
        {"Win <color=#FF4020>500</color> coins!",
         {.size = 40, .outline = 4, .outlineColor = ink, .markup = true},
         {700, 100},
         0.75f},
        {"Tiny print", {.size = 24}, {300, 40}, 0.45f},
        {"Two alike merge into the next one. Keep the pile below the line!",
         {.weight = FontWeight::Bold, .size = 44, .color = ink, .wrap = true, .minSize = 32},
         {820, 120},
         1},
        {"Huge", {.size = 150, .outline = 12, .outlineColor = ink}, {600, 200}, 1.3f},
    };
    // Each text again, a little larger, with its new letters shared out among a pool's threads.
    WorkerPool pool;
    for (const bool shared : {false, true}) {
        for (TextCase c : cases) {
            if (shared) c.scale *= 1.1f;
            SCOPED_TRACE(c.text + (shared ? ", shared out" : ""));
            const Rect box{-c.box / 2.f, c.box / 2.f};
            const TextLayout layout(c.text, c.style, box);
            const TextRaster raster(layout, c.style, c.scale, shared ? &pool : nullptr);
            ASSERT_TRUE(raster.source);
            const Picture made = raster.source->Load();
            const Picture want = Reference(layout, c.style, c.scale, raster.area);
            ASSERT_EQ(made.Width(), want.Width());
            ASSERT_EQ(made.Height(), want.Height());
            EXPECT_TRUE(made == want);
        }
    }
}

}  // namespace
}  // namespace engine
