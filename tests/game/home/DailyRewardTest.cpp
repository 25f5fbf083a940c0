#include "engine/core/WallClock.h"
#include "game/home/HomeFixture.h"
#include "game/home/daily/DailyRewardManager.h"
#include "game/home/daily/DailyRewardPopup.h"

namespace {

using engine::DateTime;

/// A player whose claims are all still to come, a few days before a year's end.
class DailyReward : public HomeTest {
protected:
    DailyReward() : HomeTest(DateTime(2030, 12, 28, 23, 59, 0)) {}

    void StartWithClaimOpen() {
        StartHome([](platform::SaveStore& store) { store.Delete("LastClaim"); });
    }
    /// Through the cell that is open, the plain way, and lets the coins land.
    void ClaimToday() {
        // At the home screen's start an open claim opens the popup by itself.
        if (!The<DailyRewardManager>().canvas->GetNode().IsActiveSelf())
            Press("DailyRewardManager.OpenPopup");
        const int cell = The<DailyRewardManager>().CurrentCell();
        Press("DailyRewardElement.OnPointerClick" + (cell ? "#" + std::to_string(cell) : std::string()));
        Press("DailyRewardPopup.Skip");
        game->Wait(3);
        Press("DailyRewardManager.ClosePopup");
    }
    static int Order() { return platform::Store().Load<int>("LoginDayOrder", 0); }
};

TEST_F(DailyReward, EightDaysOfClaimsAcrossTheYearsEndPayTheWeekAndStartItOver) {
    StartWithClaimOpen();
    const int days[] = {100, 150, 200, 250, 300, 400, 600, 100};
    int coins = Coins(), bombs = Player().bombCount, rainbows = Player().colorfullObjCount,
        dice = Player().randomDestroyCount;
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        ClaimToday();
        coins += days[day];
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Order(), day + 1);
        // A second claim on the same date is refused.
        EXPECT_FALSE(DailyRewardManager::ClaimOpen());
        if (day == 2) ++bombs;
        if (day == 4) ++rainbows;
        if (day == 6) dice += 2;
        EXPECT_EQ(Player().bombCount, bombs);
        EXPECT_EQ(Player().colorfullObjCount, rainbows);
        EXPECT_EQ(Player().randomDestroyCount, dice);
        // The first claim is at 23:59; each next one a minute after some later midnight.
        engine::WallClock::Set(engine::WallClock::Now().Date().AddDays(1).AddMinutes(1));
        game->Wait(1.5);
    }
    EXPECT_EQ(engine::WallClock::Now().Year(), 2031);
    EXPECT_EQ(The<DailyRewardManager>().CurrentCell(), 1);  // the second week is under way
}

TEST_F(DailyReward, OnePresentationPaysOnceWhicheverButtonsArePressed) {
    StartWithClaimOpen();
    const int before = Coins();  // the popup has opened by itself
    Press("DailyRewardElement.OnPointerClick");
    DailyRewardPopup& popup = The<DailyRewardPopup>();
    popup.ClaimX2();  // ads are off: the reward comes at once
    popup.Skip();
    game->Wait(3);
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(Order(), 1);
}

TEST_F(DailyReward, MidnightOpensTheClaimWhileThePopupIsUp) {
    StartHome([](platform::SaveStore& store) { store.Save("LastClaim", DateTime(2030, 12, 28, 9, 0, 0)); });
    Press("DailyRewardManager.OpenPopup");
    DailyRewardManager& manager = The<DailyRewardManager>();
    EXPECT_FALSE(manager.canClaim);
    EXPECT_TRUE(manager._countDownText->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(ShowsText("00:00:59") || ShowsText("00:01:00"));
    game->Wait(62);
    EXPECT_TRUE(manager.canClaim);
    EXPECT_FALSE(manager._countDownText->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(manager._listElementView[0]->canClaim);
    EXPECT_FALSE(manager._listElementView[0]->claimNextDay);
}

TEST_F(DailyReward, TomorrowsCellCanBeTakenEarlyForAnAdAndAClockSetBackOpensNothing) {
    StartWithClaimOpen();
    ClaimToday();
    Press("DailyRewardManager.OpenPopup");
    DailyRewardManager& manager = The<DailyRewardManager>();
    EXPECT_TRUE(manager._listElementView[1]->claimNextDay);
    const int coins = Coins();
    Press("DailyRewardElement.OnPointerClick#1");
    // The watched ad is what the day costs, so the claim is made as it pays, before any press.
    EXPECT_EQ(Order(), 2);
    EXPECT_EQ(GameTool::LoadUserData().currentCoin, coins + 150);
    Press("DailyRewardPopup.Skip");
    game->Wait(3);
    EXPECT_EQ(Order(), 2);
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_TRUE(manager._listElementView[2]->claimNextDay);

    // The day after, doubled: the double adds the second half of what the ad claimed.
    Press("DailyRewardElement.OnPointerClick#2");
    Press("DailyRewardPopup.ClaimX2");
    game->Wait(3);
    EXPECT_EQ(Order(), 3);
    EXPECT_EQ(Coins(), coins + 150 + 2 * 200);

    engine::WallClock::Set(DateTime(2030, 12, 20, 12, 0, 0));
    game->Wait(1.5);
    EXPECT_FALSE(DailyRewardManager::ClaimOpen());
}

TEST_F(DailyReward, OpensByItselfOnlyAfterTheTutorialAndTheFirstRating) {
    StartHome([](platform::SaveStore& store) {
        store.Delete("LastClaim");
        store.Save("FirstRating", false);
    });
    EXPECT_FALSE(The<DailyRewardManager>().canvas->GetNode().IsActiveSelf());
    Quit();
    StartHome([](platform::SaveStore& store) { store.Delete("LastClaim"); });
    EXPECT_TRUE(The<DailyRewardManager>().canvas->GetNode().IsActiveSelf());
}

}  // namespace
