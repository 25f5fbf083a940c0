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

TEST_F(AtlasPages, SmallPicturesShareAPageInRoomsOfTheirOwnAndLargeOnesHaveTheirs) {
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

TEST_F(AtlasPages, PicturesTakeLittleMoreRoomThanTheirOwn) {
    // Pictures just above a power of two, or twice as wide as high, would leave squares of powers
    // of two three quarters empty; shelves fit four times as many of them on a page.
    for (const auto& [width, height] : {std::pair{130, 130}, std::pair{200, 100}}) {
        cache.Sweep();  // lets the last round's go
        std::vector<std::shared_ptr<const PixelSource>> kept;
        std::set<SDL_Texture*> pages;
        const int squares = (Atlas::kPageSide / 256) * (Atlas::kPageSide / 256);
        for (int i = 0; i < 2 * squares; ++i) {
            kept.push_back(std::make_shared<PixelSource>(Picture(width, height, {1, 0.5f, 0, 1})));
            cache.Get(kept.back(), 1, false);
        }
        cache.Pack();
        for (const auto& source : kept) pages.insert(cache.Get(source, 1, false).handle);
        EXPECT_EQ(pages.size(), 1u) << width << " x " << height << ": twice as many as squares of 256 hold";
    }
}

TEST_F(AtlasPages, TheRoomOfPicturesLetGoIsJoinedAndFoundAgain) {
    // Small pictures fill the first page; once let go, their shelves must join into room for the
    // largest, or every screen would add a page.
    std::vector<std::shared_ptr<const PixelSource>> small;
    for (int i = 0; i < 300; ++i) small.push_back(Square(20 + i % 80));
    for (const auto& source : small) cache.Get(source, 1, false);
    cache.Pack();
    const SDL_Texture* firstPage = cache.Get(small.front(), 1, false).handle;

    small.clear();
    cache.Sweep();
    constexpr int kLargestPerPage = (Atlas::kPageSide / 256) * (Atlas::kPageSide / 256);
    std::vector<std::shared_ptr<const PixelSource>> large;
    for (int i = 0; i <= kLargestPerPage; ++i) large.push_back(Square(Atlas::kLargestSide));
    for (int i = 0; i < kLargestPerPage; ++i) EXPECT_EQ(Draw(large[std::size_t(i)]).handle, firstPage) << i;
    EXPECT_NE(Draw(large.back()).handle, firstPage) << "one more needs a second page";
}

// Making a page holds the software device for a millisecond a megabyte, so the pages after the
// first are a quarter of its size; one that empties while the others are full stays for the next
// screen, and goes once they have room again.
TEST_F(AtlasPages, LaterPagesAreSmallerAndOneStaysWhileTheOthersAreFull) {
    constexpr int kAcross = Atlas::kPageSide / 256, kLargestPerPage = kAcross * kAcross;
    std::vector<std::shared_ptr<const PixelSource>> large(kLargestPerPage + 2);
    for (auto& picture : large) picture = Square(Atlas::kLargestSide);
    const auto letGo = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) large[std::size_t(i)].reset();
        cache.Sweep();
    };
    const SDL_Texture* firstPage = Draw(large[0]).handle;
    for (int i = 1; i < kLargestPerPage; ++i) ASSERT_EQ(Draw(large[std::size_t(i)]).handle, firstPage) << i;
    const Texture later = Draw(large[std::size_t(kLargestPerPage)]);
    EXPECT_NE(later.handle, firstPage);
    EXPECT_FLOAT_EQ(later.area.w * Atlas::kLaterPageSide, Atlas::kLargestSide);
    EXPECT_EQ(cache.AtlasPages(), 2u);

    letGo(kLargestPerPage, 1);
    EXPECT_EQ(cache.AtlasPages(), 2u) << "the first page is still full";
    EXPECT_EQ(Draw(large[std::size_t(kLargestPerPage + 1)]).handle, later.handle);

    letGo(0, kAcross);  // the first page's first shelf
    letGo(kLargestPerPage + 1, 1);
    EXPECT_EQ(cache.AtlasPages(), 1u) << "the first page has room again";
}

}  // namespace
}  // namespace engine
