/*
 * Divides a picture into squares of `kSide` pixels and records which are empty, counting a square
 * as inked even when the ink only touches it from a neighbouring pixel.
 */
#include "engine/render/device/InkMap.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::shared_ptr<const InkMap> InkMap::Of(const Picture& picture) {
    auto map = std::make_shared<InkMap>();
    map->_width = picture.Width();
    map->_height = picture.Height();
    // Rounded up so that a cut-off last square counts: squares of 16 would give a width of 33
    // three columns.
    map->_columns = (map->_width + kSide - 1) / kSide;
    map->_rows = (map->_height + kSide - 1) / kSide;
    std::vector<bool> inked(std::size_t(map->_columns * map->_rows), false);
    const auto mark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= map->_width || y >= map->_height) return;
        inked[std::size_t((y / kSide) * map->_columns + x / kSide)] = true;
    };

    const std::uint8_t* bytes = picture.Bytes().data();
    for (int y = 0; y < map->_height; ++y) {
        const std::uint8_t* row = bytes + std::size_t(y) * std::size_t(map->_width) * 4;
        for (int x = 0; x < map->_width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + std::size_t(x) * 4, sizeof pixel);
            // Compares all four bytes, so a pixel with zero alpha but some colour still counts as
            // ink.
            if (pixel == 0) continue;
            mark(x, y);
            // On the edge of its square, also those beside it.
            const int inX = x % kSide, inY = y % kSide;
            if (inX != 0 && inX != kSide - 1 && inY != 0 && inY != kSide - 1) continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) mark(x + dx, y + dy);
            }
        }
    }
    map->_empty.resize(inked.size());
    std::transform(inked.begin(), inked.end(), map->_empty.begin(), [](bool ink) { return !ink; });
    // Null when no square is empty, which includes a picture without pixels.
    if (std::ranges::find(map->_empty, true) == map->_empty.end()) return nullptr;
    return map;
}

}  // namespace engine
