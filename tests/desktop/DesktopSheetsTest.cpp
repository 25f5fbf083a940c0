/*
 * Tests what the share sheet draws and how it holds up the game. Most tests build a
 * ShareSheetLayer directly, compose it into a sketch and look at the items sorted by sprite and
 * text. The last one goes through the platform's sharing service instead and follows the sheet
 * from the pause to its closing. Pictures come from Card, which writes them into the fixture's
 * folder.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "desktop/DesktopSheets.h"
#include "desktop/overlay/Sketch.h"
#include "engine/render/Picture.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "support/fakes/ServicesRun.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// What the sheet draws, as the layer composes it.
struct Drawn {
    std::vector<desktop::Sketch::Item> pictures;  ///< Items that carry a sprite.
    std::vector<desktop::Sketch::Item> texts;
};

Drawn Compose(desktop::ShareSheetLayer& layer) {
    desktop::Sketch sketch;
    // Must come before composing, or the items would depend on how far the reading of the picture
    // had got.
    layer.WaitForPicture();
    layer.Compose(sketch);
    Drawn drawn;
    for (const auto& item : sketch.Items()) {
        // An item with both a text and a sprite lands in both lists, and one with neither is left
        // out.
        if (!item.text.empty()) drawn.texts.push_back(item);
        if (item.sprite) drawn.pictures.push_back(item);
    }
    return drawn;
}

std::vector<std::string> TextsOf(const Drawn& drawn) {
    std::vector<std::string> texts;
    for (const auto& item : drawn.texts) texts.push_back(item.text);
    return texts;
}

}  // namespace

class ShareSheet : public ServicesRun {
protected:
    void SetUp() override { Launch(); }

    /// A score card of that size, written where the gallery would keep it.
    std::string Card(int width, int height) {
        const std::string path = (folder / "Image_card.png").string();
        EXPECT_TRUE(engine::Picture(width, height, engine::Color::Hex(0x3FA9F5)).SavePng(path));
        return path;
    }
};

TEST_F(ShareSheet, ShowsTheSharedPictureInItsOwnShapeAndNotItsFileName) {
    desktop::ShareSheetLayer layer("This is my highscore", Card(600, 900), "I scored 120!");
    const Drawn drawn = Compose(layer);

    // The picture is the only sprite made from a picture rather than named art.
    const auto card =
        std::ranges::find_if(drawn.pictures, [](const auto& item) { return item.sprite.Name().empty(); });
    // Stops the test here, since the lines below read through the iterator.
    ASSERT_NE(card, drawn.pictures.end());
    // 600 by 900 is a ratio of 0.667, so a card stretched to a square would miss the tolerance of
    // 0.01 by far.
    EXPECT_NEAR(card->rect.Width() / card->rect.Height(), 600.f / 900.f, 0.01f);
    EXPECT_GT(card->rect.Height(), 500);  // large enough to see, not a thumbnail
    EXPECT_THAT(TextsOf(drawn), Contains("I scored 120!"));
    for (const auto& text : TextsOf(drawn)) EXPECT_THAT(text, Not(HasSubstr("Image_card")));
}

TEST_F(ShareSheet, ALongAddressHasALineToItselfAndIsEllipsisedRatherThanBroken) {
    const std::string address =
        "https://store.example.invalid/apps/details?id=com.example.tumblejar.puzzle.game";
    // Sentence and address go in as one string. It is up to the layer to part them, and the space
    // between them must not remain at the end of the first line.
    desktop::ShareSheetLayer layer("This is my highscore", "", "My best: " + address);
    const Drawn drawn = Compose(layer);

    EXPECT_THAT(TextsOf(drawn), Contains("My best:"));
    // Compares whole texts, so an address split over two items would not be found.
    const auto line = std::ranges::find(drawn.texts, address, &desktop::Sketch::Item::text);
    ASSERT_NE(line, drawn.texts.end());
    EXPECT_FALSE(line->style.wrap);  // a wrap would break the address between letters
    EXPECT_TRUE(line->style.ellipsis);
    EXPECT_GE(line->style.minSize, 32);
}

TEST_F(ShareSheet, ASentenceRunsOnBetweenWordsWithinItsLinesAndAPictureThatCantBeReadLeavesAnIcon) {
    std::string text;
    // Sixty words make 300 characters, meant to be more than the sheet's lines can hold, so that
    // the text has to be cut.
    for (int i = 0; i < 60; ++i) text += "word ";
    desktop::ShareSheetLayer layer("Share", (folder / "missing.png").string(), text);
    const Drawn drawn = Compose(layer);

    std::vector<std::string> lines = TextsOf(drawn);
    // The title and the button's label are texts of the sheet as well; without them only the lines
    // of the message are left to count.
    std::erase(lines, "Share");
    std::erase(lines, "Close");
    ASSERT_EQ(std::ssize(lines), desktop::ShareSheetLayer::kMaxLines);
    for (const auto& line : lines) {
        // Splits at white space, so a broken "wor" fails, and so does "word...": the dots must
        // stand apart from the last word.
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            EXPECT_TRUE(word == "word" || word == "...") << line;  // whole words only
        }
    }
    EXPECT_THAT(lines.back(), HasSubstr("..."));  // the cut shows
    EXPECT_TRUE(std::ranges::any_of(drawn.pictures,
                                    [](const auto& item) { return item.sprite.Name() == "icons/share"; }));
}

TEST_F(ShareSheet, TheDesktopSheetPausesTheGameUntilClosed) {
    const std::string address = "https://store.tumblejar.invalid/apps/details?id=org.tumblejar.game";
    platform::Get().shareSheet->Share(Card(540, 960), "This is my highscore", address);
    // The pause is checked after a single frame, before the sheet has to be visible. Only then
    // does the test wait for the close button.
    Frame();
    EXPECT_TRUE(engine::Engine::Get().IsPaused()) << "while its picture is read too";
    ASSERT_TRUE(WaitUntil([&] { return OverlayHas("Sheet.Close"); }, 0.5)) << "the sheet never showed";
    EXPECT_THAT(Platform().GetOverlay().Texts(), Contains(address));
    Shot("share-sheet");
    TapOverlay("Sheet.Close");
    Frame();
    EXPECT_FALSE(engine::Engine::Get().IsPaused());
    EXPECT_FALSE(OverlayHas("Sheet.Close"));
}
