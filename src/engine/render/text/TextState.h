#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WorkerPool.h"
#include "engine/render/TextBlock.h"
#include "engine/render/text/TextRaster.h"

namespace engine {

/// A picture of a text being made on a worker. Whoever waits for it may outlive the text.
struct PendingRaster {
    std::future<TextRaster> made;
    bool inMotion = false;
};

/// What a text block was given, and what has been made of it since.
struct TextBlock::State {
    /// What is made of the text is made anew.
    void Change(std::string_view newText, const TextStyle& newStyle, const Rect& newBox);
    const TextLayout& Layout();
    /// A picture for drawing at `scale` pixels a unit. While the scale keeps changing, as in a
    /// popup that opens, the last picture is stretched instead, or one is made at a scale of a
    /// coarse ladder, unless `exact` is set.
    ///
    /// With `workers`, a new picture is made on one of them, and the text goes on with its last one
    /// until it is done. A new text without one yet, or one that must be exact, gets none: the
    /// caller waits for `pending` and draws the frame again, without workers. What to make is decided
    /// once a `drawing`, so that the second time round finds the picture made.
    const TextRaster* Raster(float scale, bool exact, std::uint64_t drawing, WorkerPool* workers);

    std::string text;
    TextStyle style;
    Rect box{};
    std::optional<TextLayout> layout;
    std::optional<TextRaster> raster;
    bool rasterInMotion = false;  ///< Made at a scale of the ladder, not for the one drawn.
    float lastScale = 0;
    std::shared_ptr<PendingRaster> pending;
    std::uint64_t decidedIn = 0;
    bool changed = false;  ///< Set anew since it was last drawn.
};

}  // namespace engine
