#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha; not premultiplied), the top row
/// first. Captures arrive as pictures, and a `Sprite` can show one.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = {0, 0, 0, 0});

    /// Nothing if the bytes, or the file, are not a readable PNG.
    static std::optional<Picture> DecodePng(std::span<const std::uint8_t> bytes);
    static std::optional<Picture> LoadPng(const std::string& path);
    /// No bytes for an empty picture.
    std::vector<std::uint8_t> EncodePng() const;
    /// The same on a thread of its own, from a copy: a picture of the screen's size takes several
    /// frames' time to encode.
    std::future<std::vector<std::uint8_t>> EncodePngAsync() const&;
    /// The same from the picture itself, which is let go once encoded.
    std::future<std::vector<std::uint8_t>> EncodePngAsync() &&;
    bool SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _bytes.empty(); }
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// The pixel at a column and row counted from the top left; transparent outside the picture.
    Color At(int x, int y) const;
    Picture Resized(int width, int height) const;

    bool operator==(const Picture&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
