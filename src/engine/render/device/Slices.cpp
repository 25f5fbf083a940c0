#include "engine/render/device/Slices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

void AddBorderSlices(std::vector<Slice>& slices, const Slice& whole, float low, float high,
                     float pictureLength) {
    const float start = whole.from + low * pictureLength, end = whole.to - high * pictureLength;
    for (const Slice& slice : {Slice{whole.from, start, 0, low}, Slice{start, end, low, 1 - high},
                               Slice{end, whole.to, 1 - high, 1}}) {
        if (slice.to > slice.from) slices.push_back(slice);
    }
}

void AddRepeatSlices(std::vector<Slice>& slices, Slice whole) {
    constexpr int kMostRepeats = 256;
    if (whole.uvFrom > whole.uvTo) whole = {whole.to, whole.from, whole.uvTo, whole.uvFrom};
    const float start = whole.uvFrom - std::floor(whole.uvFrom), length = whole.uvTo - whole.uvFrom;
    if (start + length <= 1) return slices.push_back({whole.from, whole.to, start, start + length});

    const auto place = [&](float uv) { return Lerp(whole.from, whole.to, (uv - start) / length); };
    for (float repeat = 0; repeat < start + length && repeat < kMostRepeats; ++repeat) {
        const float from = std::max(start, repeat), to = std::min(start + length, repeat + 1);
        slices.push_back({place(from), place(to), from - repeat, to - repeat});
    }
}

}  // namespace engine
