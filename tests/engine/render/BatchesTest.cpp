#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "engine/render/device/Batches.h"

namespace engine {
namespace {

// The batches stand for textures by their handles, and the device never looks behind them here.
SDL_Texture* const kFrames = reinterpret_cast<SDL_Texture*>(0x10);
SDL_Texture* const kFlags = reinterpret_cast<SDL_Texture*>(0x20);
constexpr SDL_Rect kScreen{0, 0, 540, 960};

/// A square's two triangles.
struct Square {
    std::array<SDL_Vertex, 4> vertices;
    std::array<int, 6> indices{0, 1, 2, 0, 2, 3};

    Square(float x, float y, float side) {
        const float corners[4][2] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        for (int i = 0; i < 4; ++i) vertices[std::size_t(i)].position = {corners[i][0], corners[i][1]};
    }
};

struct Drawn {
    SDL_Texture* texture;
    std::vector<float> lefts;  ///< Of the squares in the batch, in the order drawn.
};

std::vector<Drawn> FlushAll(Batches& batches) {
    std::vector<Drawn> drawn;
    batches.Flush([&](const Batches::Batch& batch) {
        Drawn& one = drawn.emplace_back(Drawn{batch.texture, {}});
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4)
            one.lefts.push_back(batch.vertices[i].position.x);
        EXPECT_EQ(batch.indices.size() * 4, batch.vertices.size() * 6);
        for (const int index : batch.indices) EXPECT_LT(std::size_t(index), batch.vertices.size());
    });
    return drawn;
}

void Add(Batches& batches, SDL_Texture* texture, const Square& square, const SDL_Rect& clip = kScreen,
         SDL_BlendMode mode = SDL_BLENDMODE_BLEND) {
    batches.Add(texture, mode, clip, square.vertices, square.indices);
}

// A list's rows, each a frame from one page of the atlas with a flag from another upon it: all the
// frames go in one call and then all the flags, as no flag covers another row's frame.
TEST(Batches, RowsOfTwoTexturesTakeTwoCalls) {
    Batches batches;
    for (int row = 0; row < 10; ++row) {
        Add(batches, kFrames, Square(float(row) * 50, 0, 48));
        Add(batches, kFlags, Square(float(row) * 50 + 8, 8, 32));
    }
    const std::vector<Drawn> drawn = FlushAll(batches);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].texture, kFrames);
    EXPECT_EQ(drawn[1].texture, kFlags);
    EXPECT_EQ(drawn[0].lefts.size(), 10u);
    EXPECT_EQ(drawn[1].lefts.front(), 8) << "in the order drawn";
    EXPECT_TRUE(FlushAll(batches).empty()) << "a flush holds nothing after";
}

// Whatever overlaps keeps its order: a frame drawn over the flag before it, or a draw with another
// clip or blending, is a call of its own.
TEST(Batches, WhatOverlapsOrDiffersKeepsItsOrder) {
    struct Case {
        const char* what;
        Square second;
        SDL_Rect secondClip;
        SDL_BlendMode secondMode;
        std::size_t calls;
    };
    const std::vector<Case> cases{
        {"beside the flag", Square(100, 0, 48), kScreen, SDL_BLENDMODE_BLEND, 2},
        {"over the flag", Square(30, 0, 48), kScreen, SDL_BLENDMODE_BLEND, 3},
        {"a pixel from the flag's edge", Square(40.5f, 8, 10), kScreen, SDL_BLENDMODE_BLEND, 3},
        {"over it, in another clip", Square(30, 0, 48), {60, 0, 100, 100}, SDL_BLENDMODE_BLEND, 3},
        {"beside it in another clip", Square(100, 0, 48), {90, 0, 100, 100}, SDL_BLENDMODE_BLEND, 3},
        {"beside it, blended otherwise", Square(100, 0, 48), kScreen, SDL_BLENDMODE_NONE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Batches batches;
        Add(batches, kFrames, Square(0, 0, 48));
        Add(batches, kFlags, Square(8, 8, 32));  // from 7 to 41 with its edge
        Add(batches, kFrames, c.second, c.secondClip, c.secondMode);
        const std::vector<Drawn> drawn = FlushAll(batches);
        ASSERT_EQ(drawn.size(), c.calls);
        EXPECT_EQ(drawn.back().texture, c.calls == 2 ? kFlags : kFrames);
    }
}

// Looking back stops at the first overlap: a flag drawn over two frames can't join flags before them.
TEST(Batches, ADrawGoesBackOnlyOverWhatItDoesNotCover) {
    Batches batches;
    Add(batches, kFlags, Square(0, 0, 20));
    Add(batches, kFrames, Square(100, 0, 48));
    Add(batches, kFrames, Square(200, 0, 48));
    Add(batches, kFlags, Square(210, 8, 20));  // over the second frame
    const std::vector<Drawn> drawn = FlushAll(batches);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].texture, kFlags);
    EXPECT_EQ(drawn[1].lefts, (std::vector<float>{100, 200}));
    EXPECT_EQ(drawn[2].lefts, (std::vector<float>{210}));
}

}  // namespace
}  // namespace engine
