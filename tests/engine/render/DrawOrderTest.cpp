#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kSide = 100;

// Triangles wait in batches, but a layer is laid over the frame by the device at once: what was
// drawn before it must stay under it, in the frame, and what comes after must go over it, even when
// it shares a texture with what went before.
TEST(DrawOrder, LayersKeepTheirPlaceAmongTheBatchedTriangles) {
    Renderer renderer(nullptr);
    const Sprite sky{Picture(16, 16, {0.3f, 0.6f, 0.9f, 1})}, ball{Picture(16, 16, {0.9f, 0.2f, 0.2f, 1})};
    const Picture frame = renderer.DrawPicture(kSide, kSide, [&] {
        renderer.DrawSprite(sky, {{0, 0}, {100, 100}});
        // A hole cut out of a ball, drawn in a layer of its own.
        renderer.PushCutout(ball, {{10, 10}, {20, 20}});
        renderer.DrawSprite(ball, {{5, 5}, {40, 40}});
        renderer.PopCutout();
        renderer.DrawSprite(sky, {{30, 30}, {60, 60}}, {}, {.tint = {0, 1, 0, 1}});
    });
    const auto at = [&](int x, int y) { return frame.At(x, kSide - 1 - y); };
    EXPECT_GT(at(80, 80).b, 0.8f) << "the sky";
    EXPECT_GT(at(20, 30).r, 0.8f) << "the layer's ball over the sky";
    EXPECT_GT(at(15, 15).b, 0.8f) << "the sky through the hole";
    EXPECT_TRUE(at(35, 35).g > 0.5f && at(35, 35).r < 0.05f) << "the green sky, last, over the layer";
}

}  // namespace
}  // namespace engine
