/*
 * Splits one axis of a sprite into pieces, each pairing a stretch of the rectangle with the
 * stretch of picture it shows. The first two functions append to the caller's list, for borders
 * and for repeats; CutAtSquares refills its list, dividing one slice further so that each piece
 * can be looked up in an ink map.
 */
#include "engine/render/device/Slices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/device/InkMap.h"

namespace engine {

// From 0 to 100 with both shares 0.25 and a length of 40, the borders take 0 to 10 and 90 to 100,
// and the middle stretches between. The uv of `whole` is not used.
void AddBorderSlices(std::vector<Slice>& slices, const Slice& whole, float low, float high,
                     float pictureLength) {
    const float start = whole.from + low * pictureLength, end = whole.to - high * pictureLength;
    for (const Slice& slice : {Slice{whole.from, start, 0, low}, Slice{start, end, low, 1 - high},
                               Slice{end, whole.to, 1 - high, 1}}) {
        // A border with a share of 0 has no length and adds nothing.
        if (slice.to > slice.from) slices.push_back(slice);
    }
}

void AddRepeatSlices(std::vector<Slice>& slices, Slice whole) {
    constexpr int kMostRepeats = 256;
    // Turning both ends round shows the same picture with uv rising, as the loop needs; a mirrored
    // slice then has `from` beyond `to`.
    if (whole.uvFrom > whole.uvTo) whole = {whole.to, whole.from, whole.uvTo, whole.uvFrom};
    // Only the fraction of the start matters: -0.25 becomes 0.75.
    const float start = whole.uvFrom - std::floor(whole.uvFrom), length = whole.uvTo - whole.uvFrom;
    // A slice of no uv length also ends here, before `place` would divide by it.
    if (start + length <= 1) return slices.push_back({whole.from, whole.to, start, start + length});

    const auto place = [&](float uv) { return Lerp(whole.from, whole.to, (uv - start) / length); };
    // With uv 0.5 to 2 over 0 to 150, repeat 0 covers 0 to 50 with uv 0.5 to 1, and repeat 1
    // covers 50 to 150 with uv 0 to 1.
    for (float repeat = 0; repeat < start + length && repeat < kMostRepeats; ++repeat) {
        const float from = std::max(start, repeat), to = std::min(start + length, repeat + 1);
        slices.push_back({place(from), place(to), from - repeat, to - repeat});
    }
}

void CutAtSquares(const Slice& whole, int pixels, bool fromTop, std::vector<SquareCut>& cuts) {
    constexpr auto kSide = float(InkMap::kSide);
    cuts.clear();
    // Rounded up for a last, partial square: 100 pixels make 4.
    const int squares = std::max(1, (pixels + InkMap::kSide - 1) / InkMap::kSide);
    const auto toPixel = [&](float uv) { return (fromTop ? 1 - uv : uv) * float(pixels); };
    const auto toUv = [&](float pixel) {
        return fromTop ? 1 - pixel / float(pixels) : pixel / float(pixels);
    };
    const auto squareAt = [&](float pixel) {
        return std::clamp(static_cast<int>(std::floor(pixel / kSide)), 0, squares - 1);
    };
    const float start = toPixel(whole.uvFrom), end = toPixel(whole.uvTo);
    if (start == end) return cuts.push_back({whole, squareAt(start)});

    const bool onward = end > start;
    const float step = onward ? kSide : -kSide;
    // The first edge strictly past the start, so a start on an edge makes no empty piece. With uv
    // 0 to 1 from the top over 100 pixels, start is 100 and the edges are 96, 64 and 32, giving
    // squares 3, 2, 1 and 0.
    float edge = onward ? (std::floor(start / kSide) + 1) * kSide : (std::ceil(start / kSide) - 1) * kSide;
    Slice piece = whole;
    float pieceStart = start;
    for (; onward ? edge < end : edge > end; edge += step) {
        const float uv = toUv(edge);
        const float at = Lerp(whole.from, whole.to, (uv - whole.uvFrom) / (whole.uvTo - whole.uvFrom));
        // An edge belongs to two squares, so the piece's middle decides.
        cuts.push_back({{piece.from, at, piece.uvFrom, uv}, squareAt((pieceStart + edge) / 2)});
        piece.from = at;
        piece.uvFrom = uv;
        pieceStart = edge;
    }
    // The last piece still has the `to` and `uvTo` of `whole`, untouched by rounding.
    cuts.push_back({piece, squareAt((pieceStart + end) / 2)});
}

}  // namespace engine
