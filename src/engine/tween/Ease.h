#pragma once

namespace engine {

enum class Ease {
    Linear,
    // Each family comes as in, out and in-out, in this order.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps a share of the time to a share of the way. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace engine
