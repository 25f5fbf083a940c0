#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kPenSize = 64;
constexpr float kMostDashes = 1000;

/// A dot half as wide as its picture, sliced through its middle so that it stretches into a stroke.
/// The margin leaves room for a smooth edge in the shrunk copies too.
Sprite MakePen() {
    Picture picture(kPenSize, kPenSize, {1, 1, 1, 1});
    for (int y = 0; y < kPenSize; ++y) {
        for (int x = 0; x < kPenSize; ++x) {
            const float inside = kPenSize / 4.f - glm::length(Vec2(x, y) + 0.5f - kPenSize / 2.f);
            picture.Bytes()[(y * kPenSize + x) * 4 + 3] =
                std::lround(255 * std::clamp(inside + 0.5f, 0.f, 1.f));
        }
    }
    return Sprite(std::move(picture), Border::All(kPenSize / 2.f));
}

}  // namespace

void LineRenderer::Draw(Renderer& renderer, const Camera&) {
    static const Sprite pen = MakePen();
    const Transform2D toWorld = worldSpace ? Transform2D() : GetNode().WorldTransform();
    const Paint paint{.tint = color, .borderScale = 2 * width / kPenSize};
    const float period = dash + gap;

    float travelled = 0;  // so that the dashes run on round corners
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (!(length > 0)) continue;
        const Vec2 along = (points[i] - points[i - 1]) / length;
        const Transform2D segment = toWorld * Transform2D{along, {-along.y, along.x}, points[i - 1]};
        const auto stroke = [&](float from, float to) {
            from = std::max(from, 0.f);
            to = std::min(to, length);
            if (from <= to)
                renderer.DrawSprite(pen, {{from - width, -width}, {to + width, width}}, segment, paint);
        };

        if (dash <= 0 || gap <= 0 || length > period * kMostDashes) {
            stroke(0, length);
        } else {
            const float cap = std::min(width, dash) / 2;  // the round ends are part of a dash's length
            for (float start = -std::fmod(travelled, period); start < length; start += period) {
                stroke(start + cap, start + std::max(cap, dash - cap));
            }
        }
        travelled += length;
    }
}

}  // namespace engine
