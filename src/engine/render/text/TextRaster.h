#pragma once

#include <memory>

#include "engine/core/WorkerPool.h"
#include "engine/render/device/PixelSource.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

/// A laid-out text as a picture, made for one scale. It is opaque: fading is left to the tint.
struct TextRaster {
    /// With `workers`, the letters that the font hasn't rendered yet at this size are rendered on
    /// their threads too.
    TextRaster(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
               WorkerPool* workers = nullptr);

    float scale;                                ///< The pixels a unit that were asked for.
    std::shared_ptr<const PixelSource> source;  ///< None if there is nothing to see.
    Rect area{};                                ///< Where the picture lies in the text's box.
};

}  // namespace engine
