#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// Which squares of a large picture hold nothing at all, so that drawing can pass over them. Without
/// a GPU, blending a transparent pixel costs as much as any other, and the jar's glass, drawn over
/// the whole box, is mostly air.
///
/// A square counts as empty only if the pixel around it is empty too: a drawn pixel near its edge is
/// filtered from that neighbour, and so anything left out would have come out as nothing.
class InkMap {
public:
    static constexpr int kSide = 32;  ///< Pixels a square side.

    /// Null where no square is empty, as a background's.
    static std::shared_ptr<const InkMap> Of(const Picture& picture);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    /// Counted from the top left, as the picture's pixels are.
    bool IsEmpty(int column, int row) const { return _empty[std::size_t(row * _columns + column)]; }
    /// The picture's size, to which the squares belong.
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _width = 0, _height = 0, _columns = 0, _rows = 0;
    std::vector<bool> _empty;
};

}  // namespace engine
