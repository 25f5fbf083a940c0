#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "engine/render/device/Device.h"

namespace engine {
namespace {

/// Frames that draw nothing new: each packs and makes what waits, then sweeps, as a frame begins.
void Frames(TextureCache& cache, int count) {
    for (int frame = 0; frame < count; ++frame) {
        cache.Pack();
        cache.Sweep();
    }
}

// A large picture first drawn small keeps its finer copies aside; one that grows, as a popup's
// panel does while it opens, must find them.
TEST(TextureCopies, ALargePictureFirstDrawnSmallHasItsFinerCopiesWhenItGrows) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto large = std::make_shared<PixelSource>(Picture(600, 400, {0, 0.5f, 1, 1}));

    cache.Get(large, 0.2f, false);
    cache.Pack();  // as the next frame does
    const Texture small = cache.Get(large, 0.2f, false);
    ASSERT_TRUE(small.handle);
    EXPECT_FLOAT_EQ(small.area.w * Atlas::kPageSide, 150) << "a quarter, which shares a page";
    const Texture half = cache.Get(large, 0.5f, false), whole = cache.Get(large, 1, false);
    ASSERT_TRUE(half.handle && whole.handle);
    EXPECT_NE(whole.handle, half.handle);
    EXPECT_FLOAT_EQ(whole.area.w, 1) << "the whole picture is a texture of its own";

    // Long after, the spares are gone, but what was made stays and what wasn't is made anew.
    const auto other = std::make_shared<PixelSource>(Picture(600, 400, {1, 0, 0, 1}));
    cache.Get(other, 0.2f, false);
    Frames(cache, 200);
    EXPECT_EQ(cache.Get(large, 1, false).handle, whole.handle);
    EXPECT_TRUE(cache.Get(other, 1, false).handle);
}

// A picture read ahead, drawn first at one size and long after at a smaller one, as a character of
// the game's strip of levels and then of its list of levels, is not read again for it.
TEST(TextureCopies, APictureReadAheadHasItsSmallerCopiesFromItsFirstDrawing) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto character = std::make_shared<PixelSource>(std::string("objects/reef_10"));
    cache.Prefetch(character);
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);  // as a frame draws: what has no copy yet waits to be read
    ASSERT_TRUE(cache.Get(character, 1, false).handle);
    Frames(cache, 200);
    EXPECT_TRUE(cache.Get(character, 0.25f, false).handle);
    EXPECT_FALSE(cache.AwaitsPictures());
}

// A picture read ahead for a place that shows it small keeps no larger copy meanwhile; drawn larger
// after all, it is read again.
TEST(TextureCopies, APictureReadAheadForSmallPlacesKeepsNoLargerCopy) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto character = std::make_shared<PixelSource>(std::string("objects/reef_11"));  // 640 a side
    cache.Prefetch(character, 320);
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);
    EXPECT_TRUE(cache.Get(character, 0.5f, false).handle);
    EXPECT_FALSE(cache.AwaitsPictures());
    EXPECT_FALSE(cache.Get(character, 1, false).handle);
    EXPECT_TRUE(cache.AwaitsPictures()) << "the whole is read again";
    cache.DeferDecoding(false);
    EXPECT_TRUE(cache.FinishDecoding());
    EXPECT_TRUE(cache.Get(character, 1, false).handle);
}

// A picture read ahead for small places but drawn larger before its read is in, as a character of
// the game's strip in a window larger than the game foresaw, is read whole for that drawing: the read
// ahead holds no such copy, and the picture must not stay blank for good.
TEST(TextureCopies, APictureDrawnLargerThanItsReadAheadWhileBeingReadIsReadWhole) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto character = std::make_shared<PixelSource>(std::string("objects/reef_11"));  // 640 a side
    cache.Prefetch(character, 320);
    cache.DeferDecoding(true);
    EXPECT_FALSE(cache.Get(character, 1, false).handle);
    EXPECT_TRUE(cache.AwaitsPictures());
    cache.DeferDecoding(false);
    EXPECT_TRUE(cache.FinishDecoding());
    EXPECT_TRUE(cache.Get(character, 1, false).handle) << "the frame's second drawing shows it";
    EXPECT_TRUE(cache.Get(character, 0.5f, false).handle);
}

// A picture whose spares are counting down and that is read ahead again, for a screen that shows it
// whole, keeps what it read until that screen draws it.
TEST(TextureCopies, APictureReadAheadAgainWhileItsSparesCountDownKeepsThemForItsDrawing) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto character = std::make_shared<PixelSource>(std::string("objects/reef_11"));
    cache.Prefetch(character, 320);
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);
    ASSERT_TRUE(cache.Get(character, 0.5f, false).handle);
    Frames(cache, 1);
    cache.Prefetch(character);
    cache.FinishReadingAhead();
    Frames(cache, 1);
    EXPECT_TRUE(cache.Get(character, 1, false).handle);
    EXPECT_FALSE(cache.AwaitsPictures()) << "not read a third time";
}

// The box's pictures are read at home with the scale that the game will draw them at: that copy is
// made at once, and the larger ones, tens of megabytes, are never kept; drawn larger after all, the
// picture is read again.
TEST(TextureCopies, APictureReadAheadForAKnownScaleIsMadeForItAtOnce) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto ground = std::make_shared<PixelSource>(std::string("box/ground"));
    cache.Prefetch(ground, 0, 0.5f);
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);
    EXPECT_TRUE(cache.Get(ground, 0.5f, false).handle) << "made before it was drawn";
    EXPECT_FALSE(cache.AwaitsPictures());
    EXPECT_TRUE(cache.Get(ground, 0.25f, false).handle) << "a smaller copy is kept";
    EXPECT_FALSE(cache.AwaitsPictures());
    EXPECT_FALSE(cache.Get(ground, 1, false).handle) << "no whole copy was kept";
    EXPECT_TRUE(cache.AwaitsPictures()) << "the whole is read again";
    cache.DeferDecoding(false);
    EXPECT_TRUE(cache.FinishDecoding());
    EXPECT_TRUE(cache.Get(ground, 1, false).handle);
}

// A picture drawn before, small, has let go of its whole copy by the time the next screen needs it:
// read ahead again, as the daily reward's panel is as home waits for the rating to close, the
// screen's first frame finds it.
TEST(TextureCopies, APictureReadAheadAgainHasTheCopiesThatItLetGo) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto panel = std::make_shared<PixelSource>(std::string("ui/panel"));  // 256 a side
    ASSERT_TRUE(cache.Get(panel, 0.25f, false).handle);
    Frames(cache, 200);

    cache.Prefetch(panel);
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);
    EXPECT_TRUE(cache.Get(panel, 1, false).handle);
    EXPECT_FALSE(cache.AwaitsPictures()) << "read as the screen opens";
}

/// The width of the texture that a copy lies in.
int TextureWidth(const Texture& texture) {
    int width = 0;
    SDL_QueryTexture(texture.handle, nullptr, nullptr, &width, nullptr);
    return width;
}

// A capture draws a picture at the gallery's size only: read ahead for it, a large background drawn
// at 0.6 of its size keeps a copy of just that size, not its whole of 14 megabytes. Drawn larger on
// the screen, it is made anew; and what only captures drew goes when the screen changes, where a
// picture from a file would have kept it for the run.
TEST(TextureCopies, ACapturesReadAheadKeepsACopyOfItsSizeWhichGoesWithTheScreen) {
    Device device(nullptr);
    TextureCache& cache = device.Textures();
    const auto day = std::make_shared<PixelSource>(std::string("backgrounds/day"));
    const auto night = std::make_shared<PixelSource>(std::string("backgrounds/night"));
    const auto panel = std::make_shared<PixelSource>(std::string("ui/panel"));
    const int whole = int(day->Size().x);
    cache.BeginCapture();
    cache.Prefetch(day, 0, 0.6f);
    cache.Prefetch(night, 0, 0.6f);
    cache.EndCapture();
    cache.FinishReadingAhead();
    const std::size_t read = cache.ReadForDrawing();

    cache.DeferDecoding(true);
    cache.BeginCapture();
    const Texture captured = cache.Get(day, 0.6f, false);
    ASSERT_TRUE(captured.handle);
    EXPECT_GE(TextureWidth(captured), int(std::ceil(float(whole) * 0.6f)));
    EXPECT_LT(TextureWidth(captured), int(float(whole) * 0.7f)) << "not the whole";
    ASSERT_TRUE(cache.Get(night, 0.6f, false).handle);
    EXPECT_FALSE(cache.Get(panel, 1, false).handle) << "not read ahead: read for the capture";
    cache.DeferDecoding(false);
    ASSERT_TRUE(cache.FinishDecoding());
    cache.EndCapture();
    EXPECT_EQ(cache.ReadForDrawing(), read + 1) << "only the panel was read for the capture";

    // The screen draws the panel too, and one background larger than the capture did.
    cache.DeferDecoding(true);
    ASSERT_TRUE(cache.Get(panel, 1, false).handle);
    EXPECT_FALSE(cache.Get(night, 0.9f, false).handle) << "too coarse a copy for it";
    cache.DeferDecoding(false);
    ASSERT_TRUE(cache.FinishDecoding());
    EXPECT_EQ(TextureWidth(cache.Get(night, 0.9f, false)), whole) << "its whole";

    cache.ScreenChanged();
    cache.DeferDecoding(true);
    EXPECT_TRUE(cache.Get(panel, 1, false).handle) << "the screen's copies stay";
    EXPECT_TRUE(cache.Get(night, 0.9f, false).handle);
    EXPECT_FALSE(cache.Get(day, 0.6f, false).handle) << "the capture's copy went";
    cache.DeferDecoding(false);
    ASSERT_TRUE(cache.FinishDecoding());

    // One still being read for a capture as the screen changes goes too, and never lands in the next.
    const auto sunset = std::make_shared<PixelSource>(std::string("backgrounds/sunset"));
    cache.BeginCapture();
    cache.Prefetch(sunset, 0, 0.6f);
    cache.EndCapture();
    cache.ScreenChanged();
    cache.FinishReadingAhead();
    cache.DeferDecoding(true);
    EXPECT_FALSE(cache.Get(sunset, 0.6f, false).handle) << "kept after the screen changed";
}

}  // namespace
}  // namespace engine
