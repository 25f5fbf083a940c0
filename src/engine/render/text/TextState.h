#pragma once

#include <optional>
#include <string>

#include "engine/render/TextBlock.h"
#include "engine/render/text/TextRaster.h"

namespace engine {

/// What a text block was given, and what has been made of it since.
struct TextBlock::State {
    const TextLayout& Layout();
    /// A picture for drawing at `scale` pixels a unit. While the scale keeps changing, as in a
    /// popup that opens, the last picture is stretched instead, or one is made at a scale of a
    /// coarse ladder, unless `exact` is set.
    const TextRaster& Raster(float scale, bool exact);

    std::string text;
    TextStyle style;
    Rect box{};
    std::optional<TextLayout> layout;
    std::optional<TextRaster> raster;
    bool rasterInMotion = false;  ///< Made at a scale of the ladder, not for the one drawn.
    float lastScale = 0;
};

}  // namespace engine
