/*
 * Checks the results panel, from the fail of the box to the way out by replay, home or continue.
 * EndGame takes the second chance away and blocks the line, so the box goes to the panel without a
 * revive; tests that need the moments in between block the line themselves. The score, the best
 * score, the wallet and the stored data are then compared with what the panel shows. Two tests
 * look at the picture of the box: when it is ready, and whether it shows more than the background.
 */
#include <cstdlib>
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/box/display/ComboCounter.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/PlayResult.h"
#include "game/ingame/ShareScore.h"
#include "platform/Platform.h"

namespace {

class Results : public IngameTest {
protected:
    PlayResult& Panel() { return The<PlayResult>(); }
    /// Fails the game without its revive.
    void EndGame() {
        // With a second chance left, the fail would open the revive popup first and the panel
        // would miss the five seconds allowed below.
        Player().secondChance = false;
        Block();
        ASSERT_TRUE(game->WaitUntil([&] { return Panel().IsShown(); }, 5));
        game->Wait(0.5);  // faded in
    }
};

TEST_F(Results, TheGameEndsWithItsScoreItsCoinsPaidOnceAndAPictureOfTheBox) {
    StartGame();
    Player().hightScore = 50;
    // Player() can be written once a game runs, so the best score is set in a first game, saved,
    // and read by the second.
    GameManager::Instance->QuickSave();
    StartGame();  // the panel reads the best score as the scene starts
    Player().currentCoin = 100;
    Game().point = 80;
    Game().totalCoin = 17;
    EndGame();
    EXPECT_TRUE(Shows("80"));
    EXPECT_TRUE(Shows("17"));
    EXPECT_TRUE(Shows("New best!"));
    // 100 + 17, the wallet plus the coins of this game.
    EXPECT_EQ(Player().currentCoin, 117);
    EXPECT_EQ(Player().hightScore, 80);
    EXPECT_TRUE(GameTool::LoadUserData().isGameFailed);
    // Emptied by the payment, so that a later one has nothing left to pay again.
    EXPECT_EQ(Game().totalCoin, 0);

    const auto png = platform::Store().LoadImage("Screenshot.png");
    ASSERT_TRUE(png);
    const auto picture = engine::Picture::DecodePng(*png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 512);
    EXPECT_EQ(picture->Height(), 512);

    EXPECT_TRUE(game->CanTap("PlayResult.Replay"));
    EXPECT_TRUE(game->CanTap("PlayResult.ReturnHome"));
    EXPECT_TRUE(game->CanTap("PlayResult.Continue"));
    EXPECT_TRUE(game->CanTap("PlayResult.ShareHightScore"));
    EXPECT_FALSE(game->CanTap("PlayResult.OnFirstHome"));
}

TEST_F(Results, FromTheFailOnTheScoreStandsSoThatPanelBestScoreWalletAndCardAgree) {
    options.sandboxed = true;  // the gallery of the share lies in the data folder
    StartGame();
    Player().secondChance = false;
    const int wallet = Player().currentCoin;
    Block();
    // The box fails three seconds after the block. One second here and at most 1.5 for the merges
    // end at 2.5, so the series is still open when the box fails.
    game->Wait(1);
    // Two merges open a series whose bonus would fall due after the fail.
    Pair(1, -1.6f);
    Pair(1, 1.6f);
    const ComboCounter& combo = *ComboCounter::Instance;
    ASSERT_TRUE(game->WaitUntil([&] { return combo.ComboCount() == 2; }, 1.5));
    // Read while the series stands at two merges, and before its bonus is paid: the final score
    // has to be the points earned so far plus this product.
    const int bonus = combo.ComboCount() * combo.StackPoint();
    const int earned = Game().point;
    ASSERT_GT(bonus, 0);
    ASSERT_TRUE(game->WaitUntil([&] { return Panel().IsShown(); }, 3));
    EXPECT_EQ(Game().point, earned + bonus) << "the open series is paid as the box fails";
    EXPECT_FALSE(combo.IsCounting());

    // The jar goes on behind the panel: these two merge, for nothing.
    Pair(1, 0);
    // Long enough for the pair to fall and merge, and for a series to open and pay if the fail
    // didn't prevent it.
    game->Wait(4);
    EXPECT_EQ(TheSpawner().GetObjects().size(), 4u) << "the blocker and three merged objects";
    const std::string score = std::to_string(earned + bonus);
    EXPECT_EQ(std::to_string(Game().point), score);
    EXPECT_EQ(Panel().scoreText->GetText(), score);
    EXPECT_EQ(std::to_string(GameTool::LoadUserData().hightScore), score);
    EXPECT_EQ(Game().totalCoin, 0);
    // The wallet's growth since the start must equal the reward on the panel, so the merge after
    // the fail adds to neither.
    EXPECT_EQ(std::to_string(Player().currentCoin - wallet), Panel().rewardText->GetText());
    EXPECT_EQ(GameTool::LoadUserData().currentCoin, Player().currentCoin);
    EXPECT_FALSE(combo.IsCounting()) << "no series after the fail";

    game->Tap("PlayResult.ShareHightScore");
    ASSERT_TRUE(WaitFor("Sheet.Close", 3)) << "no share sheet";
    EXPECT_EQ(The<ShareScore>().scoreText->GetText(), score);
}

// The box's picture for home is taken as the results open, with the characters drawn at its own
// size: read as it was taken, they held that frame. They are read once the box has failed, while
// the revive counts down.
TEST_F(Results, TheBoxsPictureFindsItsPicturesReadWhileTheReviveCountsDown) {
    StartGame();
    // The second chance sends the fail through the revive, whose countdown is the time in which
    // the pictures are to be read.
    Player().secondChance = true;
    Block();
    const engine::Graphics& graphics = engine::Engine::Use<engine::Graphics>();
    // Taken before the box fails and compared when the panel shows, so a picture read for drawing
    // at any point between raises the count and fails the test.
    const std::size_t before = graphics.PicturesReadForDrawing();
    ASSERT_TRUE(game->WaitUntil([&] { return Panel().IsShown(); }, 20)) << "the revive never ran out";
    EXPECT_EQ(graphics.PicturesReadForDrawing(), before) << "the results waited for pictures";
}

// The box's picture is read back in the frame after the game's end, once the device has drawn it:
// the panel comes up with it then, and not before.
TEST_F(Results, ThePanelComesUpWithThePictureOfTheBoxAsItFailed) {
    StartGame();
    Player().secondChance = false;
    Block();
    const engine::Node& layer = Panel().canvas->GetNode();
    // Latches: one look that finds the layer active without a texture keeps it true, even if the
    // picture arrives a moment later.
    bool shownEmpty = false;
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            shownEmpty = shownEmpty || (layer.IsActiveSelf() && !Panel().captureImage->texture);
            return layer.IsActiveSelf();
        },
        5));
    game->Wait(0.5);
    EXPECT_TRUE(layer.IsActiveSelf());
    EXPECT_FALSE(shownEmpty);

    // The picture shows the box, not only the sky behind it.
    const auto png = platform::Store().LoadImage("Screenshot.png");
    ASSERT_TRUE(png);
    const auto picture = engine::Picture::DecodePng(*png);
    ASSERT_TRUE(picture);
    // Four bytes to a pixel: red, green, blue and alpha.
    const auto bytes = picture->Bytes();
    const engine::Color sky = engine::Color::Hex(0x9FD8F0);
    // Tells whether a byte lies more than 12 steps of 255 from the sky's channel. The sky's red is
    // 0x9F, or 159, so 170 still counts as sky and 172 does not.
    const auto far = [](std::uint8_t byte, float channel) { return std::abs(byte - channel * 255) > 12; };
    std::size_t drawn = 0;
    // Counts the pixels that aren't fully transparent and differ from the sky in at least one
    // channel.
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        drawn += bytes[pixel + 3] > 0 &&
                 (far(bytes[pixel], sky.r) || far(bytes[pixel + 1], sky.g) || far(bytes[pixel + 2], sky.b));
    }
    // More than a tenth of the pixels must differ: a picture of 512 by 512 has 262144 pixels, so
    // at least 26215 of them.
    EXPECT_GT(drawn, bytes.size() / 4 / 10) << "the picture of the box shows little but its sky";
}

TEST_F(Results, AScoreThatOnlyEqualsTheBestIsNoNewBest) {
    StartGame();
    Player().hightScore = 80;
    // Saved and started again as in the first test, so that the panel compares the score with a
    // best of 80.
    GameManager::Instance->QuickSave();
    StartGame();
    Game().point = 80;
    EndGame();
    EXPECT_FALSE(Shows("New best!"));
    EXPECT_EQ(Player().hightScore, 80);
}

TEST_F(Results, ANewcomerOnlyGoesHomeAndOpensTheWayForInterstitials) {
    Launch();  // the rating has never been closed
    StartAt("Game");
    game->Wait(1);
    EndGame();
    EXPECT_FALSE(game->CanTap("PlayResult.Replay"));
    EXPECT_FALSE(game->CanTap("PlayResult.Continue"));
    game->Tap("PlayResult.OnFirstHome");
    EXPECT_FALSE(game->CanTap("PlayResult.OnFirstHome")) << "a fading panel takes no taps";
    // Leaving by this button stores the flag, which is false or absent until then, and drops the
    // failed game.
    EXPECT_TRUE(platform::Store().Load("FirstTrigger", false));
    EXPECT_FALSE(platform::Store().HasKey("InGameData"));
    ASSERT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Home"; }, 3));
}

TEST_F(Results, AContinueWithAdsOffThinsTheBoxAndIsOfferedOnce) {
    StartGame();
    GameManager::Instance->isAdsEnable = false;
    // The levels alternate 1, 2, 1, 2, 1 from left to right, so that no two neighbours are a pair
    // that merges.
    for (int i = 0; i < 5; ++i) TheSpawner().Place(1 + i % 2, {-2.f + float(i), -2.8f});
    EndGame();
    const std::size_t before = TheSpawner().GetObjects().size();
    game->Tap("PlayResult.Continue");
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(game->CanTap("PlayResult.Continue")) << "a fading panel takes no taps";
    // The continue takes four objects out during the tap itself; no time passes between the tap
    // and this count.
    EXPECT_EQ(TheSpawner().GetObjects().size(), before - 4);
    EXPECT_FALSE(Game().canContinue);
    EXPECT_FALSE(Player().isGameFailed);

    Game().totalCoin = 5;
    // Read after the continue, so it already holds what the first results paid, and the second may
    // add just the 5.
    const int coins = Player().currentCoin;
    Block();
    ASSERT_TRUE(game->WaitUntil([&] { return Panel().IsShown(); }, 8));
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap("PlayResult.Continue"));
    EXPECT_EQ(Player().currentCoin, coins + 5) << "only the coins since the continue";
}

TEST_F(Results, ReplayStartsAFreshGameInAReloadedScene) {
    StartGame();
    Game().point = 40;
    EndGame();
    game->Tap("PlayResult.Replay");
    // Checked before any wait: a second tap must not reach the button while the scene reloads.
    EXPECT_FALSE(game->CanTap("PlayResult.Replay"));
    game->Wait(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(Game().point, 0);
    EXPECT_TRUE(TheSpawner().GetObjects().empty());
    EXPECT_FALSE(Player().isGameFailed);
}

}  // namespace
