#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/WallClock.h"
#include "game/home/HomeFixture.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "game/home/wheel/SpinRewardPopup.h"

namespace {

class Wheel : public HomeTest {
protected:
    DailySpin& Spin() { return *The<DailySpinPopup>().spin; }

    /// What the player owns of each prize's kind, in the order of `WheelData::Type`.
    static std::array<int, 4> Owned() {
        const UserData& player = Player();
        return {player.currentCoin, player.bombCount, player.colorfullObjCount, player.randomDestroyCount};
    }
    /// Until the wheel stops and the prize popup stands.
    void WaitForPrize() {
        ASSERT_TRUE(game->WaitUntil([&] { return !Spin().IsSpinning(); }, 20));
        game->Wait(0.3 + kPopupTween);
        ASSERT_TRUE(Shows("SpinRewardPopup.Skip"));
    }
    /// Spins and waits until the prize popup stands.
    void SpinAndStop() {
        game->Tap("DailySpinPopup.Spin");
        WaitForPrize();
    }
};

TEST_F(Wheel, PaysThePrizeThatStandsUnderThePointer) {
    StartHome();
    Press("DailySpinPopup.OpenPopup");
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        const auto before = Owned();
        if (spin > 0) platform::Store().Delete(DailySpinPopup::kLastSpinKey);  // free again
        The<DailySpinPopup>().CheckCanSpin();
        engine::Engine::Use<engine::Audio>().TakePlayed();
        SpinAndStop();
        DailySpin& wheel = Spin();
        // The pegs knock at the start and at each whole turn; the prize rings as it shows.
        const auto played = engine::Engine::Use<engine::Audio>().TakePlayed();
        EXPECT_GE(std::ranges::count(played, "sfx_spin_slot"), wheel.randomTime);
        EXPECT_THAT(played, testing::Contains("sfx_reward_appear"));
        const int won = wheel.itemNumber;
        // At rest the wheel's angle is the slot's, so the slot stands at the top, under the pointer.
        EXPECT_NEAR(std::fmod(wheel.GetNode().LocalRotation(), 360.f), won * 45.f, 1e-3);
        const SpinDailyItem& slot = *wheel.prize[won];
        EXPECT_NEAR(slot.GetNode().Position().x, wheel.GetNode().Position().x, 1e-2);
        EXPECT_GT(slot.GetNode().Position().y, wheel.GetNode().Position().y);

        Press("SpinRewardPopup.Skip");
        game->Wait(3);
        auto expected = before;
        expected[int(slot.type)] += slot.count;
        EXPECT_EQ(Owned(), expected);
    }
}

TEST_F(Wheel, AFreeSpinIsSpentAtOnceAndReturnsAfterTwoHours) {
    StartHome();
    Press("DailySpinPopup.OpenPopup");
    DailySpinPopup& popup = The<DailySpinPopup>();
    EXPECT_TRUE(popup.isFree);
    EXPECT_EQ(popup.spinText->GetText(), "FREE SPIN");
    EXPECT_FALSE(popup.adsIcon->IsActiveSelf());

    SpinAndStop();
    EXPECT_FALSE(popup.isFree);  // the clock has hardly moved, and still the spin is spent
    EXPECT_EQ(popup.spinText->GetText(), "SPIN");
    EXPECT_TRUE(popup.adsIcon->IsActiveSelf());
    EXPECT_TRUE(popup.countText->GetNode().IsActiveSelf());
    Press("SpinRewardPopup.Skip");

    // Presses during a spin are ignored; so is the close button.
    game->Tap("DailySpinPopup.Spin");  // an ad spin: ads are off, so it turns at once
    ASSERT_TRUE(Spin().IsSpinning());
    popup.Spin();
    popup.ClosePopup();
    EXPECT_TRUE(popup.canvas->GetNode().IsActiveSelf());
    WaitForPrize();
    Press("SpinRewardPopup.Skip");

    engine::WallClock::Advance(2 * 3600);
    game->Wait(1.5);
    popup.CheckCanSpin();
    game->Wait(1.5);
    EXPECT_TRUE(popup.isFree);
    EXPECT_EQ(popup.spinText->GetText(), "FREE SPIN");

    // A clock set back before the last free spin frees the spin too.
    SpinAndStop();
    Press("SpinRewardPopup.Skip");
    EXPECT_FALSE(popup.isFree);
    engine::WallClock::Advance(-3600);
    popup.CheckCanSpin();
    EXPECT_TRUE(popup.isFree);
}

TEST_F(Wheel, OnAClockThatStartsAtTheRealTimeTheCountdownPassesWithTheWaits) {
    options.now.reset();
    const std::time_t real = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    StartHome();
    EXPECT_NEAR(double(engine::WallClock::Now().ToUnix() - real), 0, 60) << "it starts at the real time";
    Press("DailySpinPopup.OpenPopup");
    SpinAndStop();
    Press("SpinRewardPopup.Skip");
    Press("DailySpinPopup.ClosePopup");
    Press("DailySpinPopup.OpenPopup");
    const int left = The<DailySpinPopup>().timeLeft;  // read from the clock as the wheel opens
    game->Wait(2);                                    // until its close button shows
    Press("DailySpinPopup.ClosePopup");

    const engine::DateTime before = engine::WallClock::Now();
    game->Wait(120);
    EXPECT_NEAR(engine::WallClock::Now() - before, 120, 0.02) << "the clock moves with the waits alone";
    Press("DailySpinPopup.OpenPopup");
    EXPECT_NEAR(The<DailySpinPopup>().timeLeft, left - 120 - 2 - 2 * kPopupTween, 1.5);
}

TEST_F(Wheel, DoublesAPrizeOnceAndNeverLetsANewSpinOverwriteAnUnclaimedOne) {
    StartHome();
    Press("DailySpinPopup.OpenPopup");
    const auto before = Owned();
    SpinAndStop();
    DailySpin& wheel = Spin();
    const SpinDailyItem& slot = *wheel.prize[wheel.itemNumber];
    wheel.DoDailySpin();  // refused while the prize waits
    EXPECT_FALSE(wheel.IsSpinning());

    SpinRewardPopup& prize = The<SpinRewardPopup>();
    prize.ClaimX2();
    prize.Skip();
    game->Wait(3);
    auto expected = before;
    expected[int(slot.type)] += 2 * slot.count;
    EXPECT_EQ(Owned(), expected);
}

TEST_F(Wheel, APrizeSpunForAndNotClaimedIsPaidWhenTheGameQuits) {
    StartHome();
    Press("DailySpinPopup.OpenPopup");
    const auto before = Owned();
    game->Tap("DailySpinPopup.Spin");
    game->Wait(1);  // still turning
    DailySpin& wheel = Spin();
    ASSERT_TRUE(wheel.IsSpinning());
    const int type = int(wheel.prize[wheel.itemNumber]->type);
    const int count = wheel.prize[wheel.itemNumber]->count;
    Quit();

    Launch();
    UserData stored = GameTool::LoadUserData();
    auto expected = before;
    expected[type] += count;
    EXPECT_EQ((std::array<int, 4>{stored.currentCoin, stored.bombCount, stored.colorfullObjCount,
                                  stored.randomDestroyCount}),
              expected);
}

TEST_F(Wheel, PicksSlotsByWeight) {
    StartHome();
    Press("DailySpinPopup.OpenPopup");  // the wheel sets itself up when it first shows
    DailySpin& wheel = Spin();
    for (auto& slot : wheel.prize) slot->rate = 0;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(wheel.GetRandomItemIndex(), 0);
    wheel.prize[5]->rate = 1;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(wheel.GetRandomItemIndex(), 5);
    EXPECT_EQ(wheel.anglePerItem, 45);
}

}  // namespace
