/*
 * Computes each family of eases from its "in" formula alone; Evaluate gets the other two variants
 * by mirroring it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Time runs backwards here: u is 2.75 at the start, where the smallest arc touches 0, and 0 at the
// end, where the largest peaks at 1.
float Bounce(float t) {
    // Four arcs, each a quarter as high as the one before.
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float centre, float height) { return height - (u - centre) * (u - centre); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5f, 0.25f);
    return u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float EaseIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InBack:
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        default:
            return Bounce(t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas may miss the ends slightly: InElastic would give about -0.0005 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // OutQuad is 5, so its variant is 1 and its family 4, InQuad; at 0.5 it yields 1 - 0.25 =
    // 0.75.
    const int variant = (int(ease) - 1) % 3;
    const auto family = Ease(int(ease) - variant);
    if (variant == 0) return EaseIn(family, t);
    if (variant == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
