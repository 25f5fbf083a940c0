#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/device/Device.h"

namespace engine {
namespace {

constexpr int kFrameSide = 700;

/// A large picture, mostly air, with ink where the squares of the ink map meet: a disc, a pixel at the
/// last column of a square and one on the first row of another, and a faint line across many squares.
Picture Sparse() {
    Picture picture(640, 520);
    const auto put = [&](int x, int y, std::uint8_t grey, std::uint8_t alpha) {
        std::uint8_t* pixel = picture.Bytes().data() + std::size_t((y * picture.Width() + x) * 4);
        pixel[0] = pixel[1] = pixel[2] = grey;
        pixel[3] = alpha;
    };
    for (int y = 60; y < 140; ++y) {
        for (int x = 60; x < 140; ++x) {
            if ((x - 100) * (x - 100) + (y - 100) * (y - 100) < 40 * 40) put(x, y, 200, 255);
        }
    }
    put(63, 200, 255, 255);
    put(320, 288, 255, 255);
    for (int x = 200; x < 500; ++x) put(x, 400, 60, 128);
    return picture;
}

struct Placing {
    std::string name;
    Transform2D transform;
    Rect uv{{0, 0}, {1, 1}};
};

/// The largest difference of a channel between two frames of the same size.
int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Bytes().size(); ++i)
        largest = std::max(largest, std::abs(a.Bytes()[i] - b.Bytes()[i]));
    return largest;
}

// A large picture is drawn as the runs of its squares with ink: the frame must come out as when the
// whole quad is drawn, which a mesh of its four corners still does, however the picture is placed.
TEST(InkMap, APictureDrawnWithoutItsEmptySquaresLooksAsDrawnWhole) {
    const Picture picture = Sparse();
    {
        Device device(nullptr);
        const auto source = std::make_shared<PixelSource>(picture);
        ASSERT_TRUE(device.Textures().Get(source, 1, false).ink) << "the test needs a map with empty squares";
        const auto solid = std::make_shared<PixelSource>(Picture(640, 520, {1, 0, 0, 1}));
        EXPECT_FALSE(device.Textures().Get(solid, 1, false).ink);
    }

    const Sprite sprite(picture);
    const Rect rect{{0, 0}, {640, 520}};
    const Placing placings[] = {
        {"upright, pixel for pixel", Transform2D::From({30, 90})},
        {"turned and shrunk", Transform2D::From({320, 40}, 33, Vec2(0.77f))},
        {"stretched unevenly", Transform2D::From({10, 10}, 0, {1.03f, 0.61f})},
        {"a part of it, turned and grown",
         Transform2D::From({400, 60}, -20, Vec2(1.3f)),
         {{0.13f, 0.07f}, {0.71f, 0.83f}}},
    };
    Renderer renderer(nullptr);
    for (const Placing& placing : placings) {
        SCOPED_TRACE(placing.name);
        const auto frame = [&](bool whole) {
            return renderer.DrawPicture(kFrameSide, kFrameSide, [&] {
                renderer.Clear({0.2f, 0.4f, 0.3f, 1});
                if (!whole) return renderer.DrawSprite(sprite, rect, placing.transform, {.uv = placing.uv});
                const Rect& uv = placing.uv;
                const MeshVertex corners[] = {{rect.min, uv.min},
                                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                              {rect.max, uv.max},
                                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
                const int indices[] = {0, 1, 2, 0, 2, 3};
                renderer.DrawMesh(sprite, corners, indices, placing.transform);
            });
        };
        const Picture cut = frame(false), whole = frame(true);
        ASSERT_FALSE(whole.Empty());
        EXPECT_LE(LargestDifference(cut, whole), 1);
    }
}

}  // namespace
}  // namespace engine
