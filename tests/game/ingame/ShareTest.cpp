#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/PlayResult.h"
#include "game/ingame/ShareScore.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"

namespace {

/// A gallery whose disk is full.
class FullGallery : public platform::Gallery {
public:
    void SaveImage(const std::vector<std::uint8_t>&, const std::string&, const std::string&,
                   engine::Callback<bool, const std::string&> done) override {
        platform::Answer(done, false, std::string());
    }
};

class Share : public IngameTest {
protected:
    void SetUp() override {
        options.sandboxed = true;  // the gallery lies in the data folder
        StartGame();
        Game().point = 345;
        Player().secondChance = false;
        Block();
        ASSERT_TRUE(game->WaitUntil([&] { return The<PlayResult>().IsShown(); }, 5));
        game->Wait(0.5);
    }
    std::vector<std::filesystem::path> Pictures() {
        std::vector<std::filesystem::path> found;
        const auto album = folder / "Pictures" / "Tumblejar Captures";
        if (!std::filesystem::exists(album)) return found;
        for (const auto& entry : std::filesystem::directory_iterator(album)) found.push_back(entry.path());
        return found;
    }
};

TEST_F(Share, ASharedScoreCardIsARealPictureInTheGalleryAndOnTheSheet) {
    game->Tap("PlayResult.ShareHightScore");
    ASSERT_TRUE(WaitFor("Sheet.Close", 3)) << "no share sheet";
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].filename().string().rfind("Image_", 0), 0u);
    EXPECT_EQ(pictures[0].filename().string().size(), std::string("Image_").size() + 36 + 4);
    const auto picture = engine::Picture::LoadPng(pictures[0].string());
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->Width(), 512) << "the gallery keeps the full picture";
    EXPECT_EQ(picture->Width(), picture->Height());
    EXPECT_TRUE(platform::Store().Load("FirstTrigger", false));
    EXPECT_TRUE(Shows("345")) << "the card shows the game's score";

    game->Tap("Sheet.Close");
    game->Wait(0.5);
    game->Tap("ShareScore.ClosePopup");
    game->Wait(0.5);
    game->Tap("PlayResult.ShareHightScore");
    ASSERT_TRUE(WaitFor("Sheet.Close", 3));
    EXPECT_EQ(Pictures().size(), 2u) << "a second share keeps a second file";
}

// The card lies away from the box, where its camera sees nothing else: a character of the full box
// once showed on it, and the capture drew the whole box behind it.
TEST_F(Share, TheScoreCardIsCapturedAloneWithNothingOfTheBoxOnIt) {
    game->Tap("PlayResult.ShareHightScore");
    ASSERT_TRUE(WaitFor("Sheet.Close", 3)) << "no share sheet";
    const engine::Camera& camera = *The<ShareScore>()._captureCamera;
    const engine::Rect seen =
        engine::Rect::Around(camera.GetNode().Position(), engine::Vec2(2 * camera.orthographicSize));
    ASSERT_FALSE(TheSpawner().GetObjects().empty());
    for (const auto& object : TheSpawner().GetObjects()) {
        const engine::Vec2 at = object->GetNode().Position();
        const float reach = object->GetRadius() * 2;
        EXPECT_FALSE(at.x + reach > seen.min.x && at.x - reach < seen.max.x && at.y + reach > seen.min.y &&
                     at.y - reach < seen.max.y)
            << "an object at " << at.x << ", " << at.y << " lies in the card's view";
    }
}

// The card's background is a picture larger than the screen: read as the share's frame drew it, it
// held that frame for a tenth of a second. The results read the card's pictures while they show.
TEST_F(Share, TheScoreCardsPicturesAreReadWhileTheResultsShow) {
    const engine::Graphics& graphics = engine::Engine::Use<engine::Graphics>();
    ShareScore& share = The<ShareScore>();
    // As a second share, or one after the card changed, takes it: not from the picture taken ahead,
    // which is taken first, as the share's copies could go with it.
    ASSERT_TRUE(game->WaitUntil([&] { return share.HasCardAhead(); }, 3));
    share.ForgetCardAhead();
    share._captureCanvas->SetActive(true);  // as the share shows it
    const std::size_t before = graphics.PicturesReadForDrawing();
    EXPECT_FALSE(share.DoCapturing().Empty());
    EXPECT_EQ(graphics.PicturesReadForDrawing(), before) << "the capture waited for pictures";
}

// The card's capture and its copy for the popup held the share's frame for some 20 ms: the results
// take the card's picture while they show, and a share takes that while the card is the same.
TEST_F(Share, TheCardTakenAheadIsTheCardAsTheShareWouldTakeItUnlessTheScoreChanged) {
    ShareScore& share = The<ShareScore>();
    // Its background takes a while to read; the frames go on meanwhile.
    ASSERT_TRUE(game->WaitUntil([&] { return share.HasCardAhead(); }, 3))
        << "the results took no picture of the card";
    share._captureCanvas->SetActive(true);  // as the share shows it
    const engine::Picture ahead = share.DoCapturing();
    const engine::Picture aheadWhole = share.currentTex;
    ASSERT_FALSE(ahead.Empty());
    EXPECT_FALSE(share.HasCardAhead()) << "a picture taken ahead serves one share";
    // Taken now, its pictures read as the results read them.
    share.ReadCardAhead(345);
    engine::Graphics& graphics = engine::Engine::Use<engine::Graphics>();
    ASSERT_TRUE(game->WaitUntil([&] { return !graphics.ReadingAhead(); }, 1));
    const engine::Picture taken = share.DoCapturing();
    EXPECT_TRUE(ahead == taken) << "the card taken ahead differs from the card taken now";
    EXPECT_TRUE(aheadWhole == share.currentTex);

    share.CaptureCardAhead(345);
    ASSERT_TRUE(game->WaitUntil([&] { return share.HasCardAhead(); }, 3));
    share.scoreText->SetText("999");
    const engine::Picture other = share.DoCapturing();
    ASSERT_FALSE(other.Empty());
    EXPECT_FALSE(other == taken) << "a card of another score showed the one taken ahead";
}

TEST_F(Share, AGallerySaveThatFailsSharesNothingAndTheNextShareWorks) {
    auto saved = platform::Get().gallery;
    platform::Get().gallery = std::make_shared<FullGallery>();
    game->Tap("PlayResult.ShareHightScore");
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("Sheet.Close"));
    EXPECT_FALSE(The<ShareScore>()._captureCamera->GetNode().IsActiveSelf()) << "the camera is off again";

    platform::Get().gallery = saved;
    game->Tap("ShareScore.ClosePopup");
    game->Wait(0.5);
    game->Tap("PlayResult.ShareHightScore");
    EXPECT_TRUE(WaitFor("Sheet.Close", 3));
    EXPECT_EQ(Pictures().size(), 1u);
}

}  // namespace
