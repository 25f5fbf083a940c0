#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/render/device/Device.h"

namespace engine {
namespace {

// Small pictures share the atlas's pages, so that a jar of characters draws in few calls; the room
// of pictures let go must be found again, or every screen would add a page.
class AtlasPages : public testing::Test {
protected:
    std::shared_ptr<const PixelSource> Square(int side) {
        return std::make_shared<PixelSource>(Picture(side, side, {1, 0.5f, 0, 1}));
    }
    /// As it is drawn from the frame after its first on, once it has moved into the atlas.
    Texture Draw(const std::shared_ptr<const PixelSource>& source) {
        cache.Get(source, 1, false);
        cache.Pack();
        return cache.Get(source, 1, false);
    }

    Device device{nullptr};
    TextureCache& cache = device.Textures();
};

TEST_F(AtlasPages, SmallPicturesShareAPageInSquaresOfTheirOwnAndLargeOnesHaveTheirs) {
    const auto a = Square(40), b = Square(Atlas::kLargestSide), large = Square(Atlas::kLargestSide + 1);
    const Texture first = Draw(a), second = Draw(b), alone = Draw(large);
    ASSERT_TRUE(first.handle);
    EXPECT_EQ(first.handle, second.handle);
    EXPECT_FLOAT_EQ(first.area.w * Atlas::kPageSide, 40) << "the picture's own pixels, without the edge";
    const bool apart =
        first.area.x + first.area.w <= second.area.x || second.area.x + second.area.w <= first.area.x ||
        first.area.y + first.area.h <= second.area.y || second.area.y + second.area.h <= first.area.y;
    EXPECT_TRUE(apart);
    EXPECT_NE(alone.handle, first.handle);
    EXPECT_FLOAT_EQ(alone.area.w, 1);
}

// Changing a page that the frame's drawing uses makes the device finish that drawing first, so a
// new picture is drawn from a texture of its own and moves into the atlas only between frames.
TEST_F(AtlasPages, ANewPictureHasATextureOfItsOwnUntilTheNextFrame) {
    const auto old = Square(40), fresh = Square(60);
    const Texture page = Draw(old);
    const Texture first = cache.Get(fresh, 1, false);
    ASSERT_TRUE(first.handle);
    EXPECT_NE(first.handle, page.handle);
    EXPECT_FLOAT_EQ(first.area.w, 1);
    EXPECT_EQ(cache.Get(old, 1, false).handle, page.handle) << "nothing moves before the next frame";

    cache.Pack();
    const Texture packed = cache.Get(fresh, 1, false);
    EXPECT_EQ(packed.handle, page.handle);
    EXPECT_FLOAT_EQ(packed.area.w * Atlas::kPageSide, 60);
}

TEST_F(AtlasPages, TheRoomOfPicturesLetGoIsJoinedAndFoundAgain) {
    // Squares of 128 fill a page; once let go, they must join back into squares of the largest.
    constexpr int kSmallPerPage = (Atlas::kPageSide / 128) * (Atlas::kPageSide / 128);
    constexpr int kLargestPerPage = (Atlas::kPageSide / 256) * (Atlas::kPageSide / 256);
    std::vector<std::shared_ptr<const PixelSource>> small;
    for (int i = 0; i < kSmallPerPage; ++i) small.push_back(Square(100));
    std::set<SDL_Texture*> pages;
    for (const auto& source : small) cache.Get(source, 1, false);
    cache.Pack();
    for (const auto& source : small) pages.insert(cache.Get(source, 1, false).handle);
    EXPECT_EQ(pages.size(), 1u) << "the squares of 128 fill one page";
    const SDL_Texture* firstPage = *pages.begin();

    small.clear();
    cache.Sweep();
    std::vector<std::shared_ptr<const PixelSource>> large;
    for (int i = 0; i <= kLargestPerPage; ++i) large.push_back(Square(Atlas::kLargestSide));
    for (int i = 0; i < kLargestPerPage; ++i) EXPECT_EQ(Draw(large[std::size_t(i)]).handle, firstPage) << i;
    EXPECT_NE(Draw(large.back()).handle, firstPage) << "one more needs a second page";
}

}  // namespace
}  // namespace engine
