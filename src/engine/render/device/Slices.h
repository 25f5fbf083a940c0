#pragma once

#include <vector>

namespace engine {

/// A stretch of a rectangle along one axis, and the stretch of the picture (0 to 1) that it shows.
/// Crossing the slices of both axes gives a sprite's quads.
struct Slice {
    float from, to;
    float uvFrom, uvTo;
};

/// Adds the two borders and the middle of `whole`. The borders are shares of the picture, which at
/// their scale would be `pictureLength` long.
void AddBorderSlices(std::vector<Slice>& slices, const Slice& whole, float low, float high,
                     float pictureLength);

/// Adds a slice for each repeat of the picture in `whole`, since SDL's textures do not wrap.
void AddRepeatSlices(std::vector<Slice>& slices, Slice whole);

/// A piece of a slice that shows a single row or column of an ink map's squares.
struct SquareCut {
    Slice slice;
    int square;
};

/// Cuts `whole` where the ink map's squares meet, into `cuts`. The picture is `pixels` long along the
/// slice's axis; `fromTop` says that its squares count from the top, while the slice's uv counts up.
/// The ends of `whole` are kept exactly, so that the quads of neighbouring slices still meet.
void CutAtSquares(const Slice& whole, int pixels, bool fromTop, std::vector<SquareCut>& cuts);

}  // namespace engine
