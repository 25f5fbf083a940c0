/*
 * Turns a laid-out text into a picture within the constructor, which settles the scale and the
 * sheet's size and then has a Stamper draw on it. The Stamper goes over the letters once for the
 * outlines, if there are some, and once for the fills, blending each glyph's coverage into the
 * sheet. The layout's y grows upwards and the sheet's rows downwards, so y is flipped on the way.
 * An early return leaves `source` null.
 */
#include "engine/render/text/TextRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/render/text/Font.h"

namespace engine {
namespace {

// Limits the finished picture, in pixels; the sheet may be twice as long before it is halved.
constexpr float kLargestSide = 4000;
/// Letters land on whole pixels, which spaces small ones unevenly. Those are drawn twice as large
/// and then halved.
constexpr float kOversampleBelow = 64;
/// In ems.
constexpr float kUnderlineDrop = 0.11f, kUnderlineThickness = 0.07f;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

/// Stamps letters on a sheet. Blending onto transparent black leaves premultiplied pixels.
struct Stamper {
    const TextLayout& layout;
    Font& font;
    SDL_Surface* sheet;
    Vec2 topLeft;
    float scale;

    void StampAll(Color color, int outline) const {
        for (const auto& line : layout.lines) {
            for (const auto& placed : line) {
                Stamp(placed, *font.Render(placed.letter.code, layout.size * scale, outline),
                      outline > 0 ? color : placed.letter.color.value_or(color), outline);
            }
        }
    }

    /// Lays the letter's coverage in the ink's colour over what the sheet holds, which stays
    /// premultiplied. What falls outside the sheet is cut off.
    void Blend(const Font::Glyph& glyph, SDL_Point corner, SDL_Color ink) const {
        // The limits count in the glyph's own pixels. With corner.x at -3, a glyph 10 wide and a
        // sheet 100 wide, columns 3 to 9 are drawn; a glyph wholly outside leaves an empty range.
        const int left = std::max(0, -corner.x), right = std::min(glyph.width, sheet->w - corner.x);
        const int top = std::max(0, -corner.y), bottom = std::min(glyph.height, sheet->h - corner.y);
        const std::array<std::uint8_t, 4> colour{ink.r, ink.g, ink.b, 255};
        for (int y = top; y < bottom; ++y) {
            const std::uint8_t* cover = &glyph.coverage[std::size_t(y) * std::size_t(glyph.width)];
            auto* out = static_cast<std::uint8_t*>(sheet->pixels) + (corner.y + y) * sheet->pitch;
            for (int x = left; x < right; ++x) {
                const unsigned c = cover[x];
                if (c == 0) continue;
                std::uint8_t* pixel = out + (corner.x + x) * 4;
                // Full cover leaves the ink as it is, and most of a letter is inside its edge.
                if (c == 255) {
                    std::memcpy(pixel, colour.data(), colour.size());
                    continue;
                }
                // Adding 127 rounds to the nearest. Ink of 200 at cover 128 on an empty pixel
                // gives 100, and its alpha becomes 128.
                for (std::size_t i = 0; i < colour.size(); ++i)
                    pixel[i] = std::uint8_t((colour[i] * c + pixel[i] * (255 - c) + 127) / 255);
            }
        }
    }

    void Stamp(const TextLayout::Placed& placed, const Font::Glyph& glyph, Color color, int outline) const {
        const SDL_Color ink = pixels::ToBytes(color);
        const int x = Round((placed.pen.x - topLeft.x) * scale),
                  y = Round((topLeft.y - placed.pen.y) * scale);
        Blend(glyph, {x - glyph.origin.x, y - glyph.origin.y}, ink);
        if (placed.letter.underline) {
            const float em = layout.size * scale;
            // The right edge is rounded by itself, so the bar ends on the pixel where a letter
            // that starts at that edge begins. With an em of 100 pixels it lies 11 below the
            // baseline and is 7 thick.
            const SDL_Rect bar{x - outline, y + Round(kUnderlineDrop * em) - outline,
                               Round((placed.bounds.max.x - topLeft.x) * scale) - x + 2 * outline,
                               std::max(1, Round(kUnderlineThickness * em)) + 2 * outline};
            SDL_FillRect(sheet, &bar, SDL_MapRGB(sheet->format, ink.r, ink.g, ink.b));
        }
    }
};

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                       WorkerPool* workers)
    : scale(pixelsPerUnit) {
    const Rect ink = layout.InkBounds();
    if (ink.IsEmpty()) return;
    const Vec2 span = ink.Size();
    // Only the parameter shrinks; `scale` keeps what was asked for. A span of 5000 units at 2
    // pixels each comes down to 0.8.
    pixelsPerUnit = std::min(pixelsPerUnit, kLargestSide / std::max(span.x, span.y));
    if (layout.size * pixelsPerUnit < 1) return;

    const Vec2 size = glm::ceil(span * pixelsPerUnit), topLeft{ink.min.x, ink.max.y};
    // Worked out from the whole pixels, not from the ink, so the picture isn't squeezed: 10.3
    // units at 2 pixels take 21 pixels, which cover 10.5 units.
    area = {topLeft - Vec2(0, size.y / pixelsPerUnit), topLeft + Vec2(size.x / pixelsPerUnit, 0)};

    const int oversample = layout.size * pixelsPerUnit < kOversampleBelow ? 2 : 1;
    Picture sheet(Round(size.x) * oversample, Round(size.y) * oversample);
    const pixels::Surface surface = pixels::View(sheet);
    const Stamper stamper{layout, Font::Get(style.weight), surface.get(), topLeft,
                          pixelsPerUnit * oversample};
    const int outline = layout.outline > 0 ? std::max(1, Round(layout.outline * stamper.scale)) : 0;
    if (workers) {
        std::vector<char32_t> letters;
        for (const auto& line : layout.lines) {
            for (const auto& placed : line) letters.push_back(placed.letter.code);
        }
        // Size and outline must be those that StampAll asks for, or rendering ahead would gain
        // nothing.
        const float size = layout.size * stamper.scale;
        if (outline > 0) stamper.font.RenderAhead(letters, size, outline, *workers);
        stamper.font.RenderAhead(letters, size, 0, *workers);
    }
    // All outlines go first, or one letter's would bite into its neighbour.
    if (outline > 0) stamper.StampAll(style.outlineColor, outline);
    stamper.StampAll(style.color, 0);
    source = std::make_shared<PixelSource>(oversample > 1 ? pixels::Halved(sheet) : std::move(sheet));
}

}  // namespace engine
