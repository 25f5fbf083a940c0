#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
namespace {

/// Where a ray from the middle of the rectangle, clockwise from the top by that many degrees, leaves it.
Vec2 RimPoint(const Rect& rect, float degrees) {
    const Vec2 half = rect.Size() / 2.f;
    const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    const float reachX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float reachY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(reachX, reachY);
}

/// A pie of the rectangle from the top, clockwise. The corners are points of the fan, so the rim is exact.
void DrawRadial(Renderer& renderer, const Sprite& sprite, const Rect& rect, float amount,
                const Transform2D& transform, Color tint) {
    const float end = 360 * amount;
    const Vec2 half = rect.Size() / 2.f;
    const float corner = std::atan2(half.x, half.y) / kDegToRad;  // from the top to the upper right corner
    std::vector<float> angles{0};
    for (float angle : {corner, 180 - corner, 180 + corner, 360 - corner}) {
        if (angle < end) angles.push_back(angle);
    }
    angles.push_back(end);

    const auto vertex = [&](Vec2 point) { return MeshVertex{point, (point - rect.min) / rect.Size(), tint}; };
    std::vector<MeshVertex> vertices{vertex(rect.Center())};
    std::vector<int> indices;
    for (float angle : angles) vertices.push_back(vertex(RimPoint(rect, angle)));
    for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    renderer.DrawMesh(sprite, vertices, indices, transform);
}

}  // namespace

Rect Image::PictureRect() const {
    const Rect rect = GetRect().LocalRect();
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    if (!preserveAspect || !shown || shown.Size().x <= 0 || shown.Size().y <= 0) return rect;
    const Vec2 size = shown.Size();
    const float fit = std::min(rect.Width() / size.x, rect.Height() / size.y);
    return Rect::Around(rect.Center(), size * fit);
}

void Image::Draw(const GraphicContext& context) {
    if (context.tint.a <= 0 || fillAmount <= 0) return;
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    Paint paint{.tint = context.tint, .grey = context.grey || grey, .borderScale = borderScale};
    if (material) material->ApplyTo(paint);
    const Rect rect = PictureRect();
    const float amount = std::min(fillAmount, 1.f);
    if (amount >= 1) return context.renderer.DrawSprite(shown, rect, context.transform, paint);

    if (fillMethod == Fill::Radial) {
        // Radial fill: the picture is not sliced.
        return DrawRadial(context.renderer, shown, rect, amount, context.transform, paint.tint);
    }
    // A cut bar: the whole picture, with all but the filled part clipped away, so a border stays whole.
    Rect shownPart = rect;
    if (fillMethod == Fill::Horizontal) {
        shownPart.max.x = rect.min.x + rect.Width() * amount;
    } else {
        shownPart.max.y = rect.min.y + rect.Height() * amount;
    }
    context.renderer.PushClip(shownPart, context.transform);
    context.renderer.DrawSprite(shown, rect, context.transform, paint);
    context.renderer.PopClip();
}

void RawImage::Draw(const GraphicContext& context) {
    if (!texture || context.tint.a <= 0) return;
    context.renderer.DrawSprite(texture, GetRect().LocalRect(), context.transform,
                                {.tint = context.tint, .grey = context.grey, .uv = uvRect});
}

}  // namespace engine
