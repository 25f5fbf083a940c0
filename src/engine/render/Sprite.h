#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Picture;
class PixelSource;

/// The edges of a picture, in its pixels, that keep their thickness when it is stretched.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Border All(float pixels) { return {pixels, pixels, pixels, pixels}; }
    bool operator==(const Border&) const = default;
};

/// Names a picture to draw. It is cheap to copy and loads nothing until it is drawn or measured.
/// A sprite whose file is missing logs one error, has no size and draws nothing.
class Sprite {
public:
    /// No picture: draws as a plain rectangle in the tint.
    Sprite() = default;
    /// "ui/panel" is the asset art/ui/panel.png. With a border it is drawn in nine slices.
    explicit Sprite(std::string_view name, Border border = {});
    explicit Sprite(Picture picture, Border border = {});

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty unless the sprite names a file.
    const std::string& Name() const;
    /// Width and height in pixels.
    Vec2 Size() const;
    const Border& GetBorder() const { return _border; }

private:
    friend class Renderer;

    std::shared_ptr<const PixelSource> _source;
    Border _border;
};

}  // namespace engine
