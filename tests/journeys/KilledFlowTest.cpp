#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/box/GameController.h"
#include "game/box/Lines.h"
#include "game/box/SavedBox.h"
#include "game/box/Spawner.h"
#include "game/home/HomeFixture.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "journeys/FolderSnapshots.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class KilledFlow;

/// A moment where the player gives something up and gets something for it.
struct Flow {
    const char* name;
    /// Brings a regular player to the moment before the tap, with everything committed.
    void (KilledFlow::*reach)();
    /// From the tap to the end of its last animation.
    void (KilledFlow::*act)();
    /// What changes hands, read after a restart (`played` false) and after playing on (true).
    json (KilledFlow::*ledger)(bool played);
    bool inGame;
};

const engine::DateTime kStart{2030, 5, 10, 14, 0, 0};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

/// Each flow is played once while its data folder is copied after every commit that changed it;
/// each copy is then what a kill after that frame leaves. The game starts again on every copy,
/// plays on for some seconds, and must hold either all that changed hands or none of it: what the
/// copy before the tap holds, or what the run holds when it quits cleanly at the end.
class KilledFlow : public HomeTest, public testing::WithParamInterface<Flow> {
public:
    KilledFlow() : HomeTest(kStart) {}

    // Home.
    void ReachDailyToday() {
        StartHome([](platform::SaveStore& store) {
            store.Delete("LastClaim");
            store.Save("LoginDayOrder", 2);  // the third day: coins and a bomb
        });
        // An open claim opens the popup by itself.
        Press("DailyRewardElement.OnPointerClick#2");
    }
    void ReachDailyTomorrow() {
        StartHome([](platform::SaveStore& store) { store.Save("LoginDayOrder", 2); });
        Press("DailyRewardManager.OpenPopup");
    }
    /// Tomorrow's cell, for an ad that pays at once with ads off, then the plain claim.
    void ClaimTomorrow() {
        Press("DailyRewardElement.OnPointerClick#2");
        ClaimPlain();
    }
    void ClaimPlain() { Press("DailyRewardPopup.Skip", 3); }
    void ClaimDouble() { Press("DailyRewardPopup.ClaimX2", 3); }

    void ReachFreeWheel() {
        StartHome();
        Press("DailySpinPopup.OpenPopup");
    }
    void ReachWheelForAd() {
        StartHome([](platform::SaveStore& store) { store.Save("LastSpin", engine::WallClock::Now()); });
        Press("DailySpinPopup.OpenPopup");
    }
    void SpinAndTake() { SpinThen("SpinRewardPopup.Skip"); }
    void ReachWonPrize() {
        ReachFreeWheel();
        Spin();
    }
    /// The prize is owed already: a kill before the double pays it once.
    void Double() { Press("SpinRewardPopup.ClaimX2", 3); }

    void ReachShop() {
        StartHome([](platform::SaveStore&) {
            UserData record = GameTool::LoadUserData();
            record.currentCoin = 3000;
            GameTool::SaveUserData(record);
        });
        Press("ShopController.OpenPopup");
    }
    void ReachShopSpecial() {
        ReachShop();
        Press("ShopController.OpenSpecialView");
    }
    void BuyTheme() { Press("ShopObjectItem.OnClick#1", 1); }
    // Both lie below the fold of the special page, so they are pressed as their buttons would.
    void BuyBackground() {
        The<ShopSpecial>().listThemeItems[1]->OnBuyWithCoin();
        game->Wait(1);
    }
    void BuyBooster() {
        The<ShopSpecial>().listHelperItems[0]->OnBuyWithCoin();
        game->Wait(1);
    }
    void BuyCoinPack() {
        Press("ShopIAPItem.OnClick#2", 1);
        Press("ShopIAPRewardPopup.ClosePopup", 1);
    }

    // The game.
    void ReachEmptyGame() {
        LaunchAsRegular();
        UserData record = GameTool::LoadUserData();
        record.bombCount = record.colorfullObjCount = record.randomDestroyCount = 1;
        GameTool::SaveUserData(record);
        platform::Store().Save("RateManager_IsRated", 1);
        platform::Store().Commit();
        StartAt("Game");
        GameManager::Instance->isAdsEnable = false;  // a rewarded step pays at once
        game->Wait(1);
    }
    void ReachGame() {
        ReachEmptyGame();
        // A low pile of unequal objects, saved as a game in progress.
        const float xs[] = {-2.1f, -0.9f, 0.3f, 1.5f};
        for (int i = 0; i < 8; ++i) {
            const float row = float(i / 4);  // NOLINT(bugprone-integer-division): four to a row
            Spawner::Instance->Place(1 + i % 5, {xs[i % 4], -2.6f + 1.2f * row});
        }
        game->Wait(1);
        Save();
    }
    void ReachGameOver() {
        ReachGame();
        GameController::Instance->totalCoin = 75;
        Player().secondChance = false;
        Save();
    }
    void ReachRevive() {
        ReachGame();
        Block();
        ASSERT_TRUE(WaitFor("RevivePopup.GetDice", 5)) << "no revive popup";
        _boxBefore = SavedBox::Load().size();
    }
    void ReachResults() {
        ReachGameOver();
        Block();
        ASSERT_TRUE(WaitFor("PlayResult.Continue", 6)) << "no continue on the results";
        _boxBefore = SavedBox::Load().size();
    }
    void ReachTopLevel() {
        ReachEmptyGame();
        Spawner::Instance->Place(3, {-2, -2.8f});
        Spawner::Instance->Place(Spawner::MAXLEVEL, {0, -1.5f});
        Spawner::Instance->Place(Spawner::MAXLEVEL, {0.2f, 2.5f});
        Save();
    }
    void ReachBoosters() {
        ReachGame();
        _boxBefore = SavedBox::Load().size();
        _pointsBefore = GameTool::LoadUserData().currentPoint;
    }

    void Fail() {
        Block();
        ASSERT_TRUE(WaitFor("PlayResult.Replay", 6)) << "no results";
        game->Wait(1);
    }
    void ReviveWithDice() { Press("RevivePopup.GetDice", 2); }
    void ReviveWithBomb() { UseAndDrop("RevivePopup.GetBomb"); }
    void ContinueAfterAd() { Press("PlayResult.Continue", 2); }
    void ThrowDice() { Press("HelperManager.GetRandomDestroy", 2); }
    void DropRainbow() { UseAndDrop("HelperManager.GetColorfullObj"); }
    void CloseTopReward() {
        ASSERT_TRUE(WaitFor("UnlockMaxPopup.ClosePopup", 5)) << "no reward popup";
        Press("UnlockMaxPopup.ClosePopup", 3);  // and the box empties
    }

    // Ledgers.
    json Wallet(bool) {
        const UserData& player = Player();
        const platform::SaveStore& store = platform::Store();
        return {{"coins", player.currentCoin},
                {"bombs", player.bombCount},
                {"rainbows", player.colorfullObjCount},
                {"dice", player.randomDestroyCount},
                {"themes", player.unlockedObjectTheme},
                {"backgrounds", player.unlockedBGTheme},
                {"claims", store.Load<int>("LoginDayOrder", 0)},
                {"lastClaim", store.Dump("LastClaim")},
                {"lastSpin", store.Dump("LastSpin")}};
    }
    /// After playing on a game, only the coins: the boosters may have been used meanwhile.
    static json CoinsOnly() { return {{"coins", Player().currentCoin}}; }
    /// The wallet, and whether the box still holds all that the flow takes out of it.
    json Box(bool played) {
        if (played) return CoinsOnly();
        json ledger = Wallet(played);
        const UserData& player = Player();
        ledger["whole"] = SavedBox::Load().size() >= _boxBefore;
        ledger["secondChance"] = player.secondChance;
        ledger["canContinue"] = player.canContinue;
        ledger["failed"] = player.isGameFailed;
        return ledger;
    }
    /// Boosters count wherever they are: in the stock, in the hand, or in the box unused.
    json Owned(json ledger) {
        const ObjectCatalog& catalog = engine::Content<ObjectCatalog>();
        int bombs = Player().bombCount, rainbows = Player().colorfullObjCount;
        const std::string held = SavedBox::LoadHeld();
        bombs += held == catalog.bomb.ID;
        rainbows += held == catalog.rainbow.ID;
        for (const auto& item : SavedBox::Load()) {
            bombs += item.ID == catalog.bomb.ID;
            rainbows += item.ID == catalog.rainbow.ID;
        }
        ledger["bombs"] = bombs;
        ledger["rainbows"] = rainbows;
        return ledger;
    }
    /// A bomb that goes off takes objects out of the box.
    json HeldBomb(bool played) { return played ? CoinsOnly() : Owned(Box(played)); }
    /// A rainbow that is used merges, and the merge scores.
    json HeldRainbow(bool played) {
        if (played) return CoinsOnly();
        json ledger = Owned(Wallet(played));
        ledger["scored"] = Player().currentPoint > _pointsBefore;
        return ledger;
    }
    json Payout(bool played) {
        if (played) return CoinsOnly();
        json ledger = Wallet(played);
        ledger["failed"] = Player().isGameFailed;
        return ledger;
    }
    json TopReward(bool played) {
        if (played) return CoinsOnly();
        json ledger = Wallet(played);
        int top = 0;
        for (const auto& item : SavedBox::Load()) top += item.level == Spawner::MAXLEVEL;
        ledger["topObjects"] = top;
        return ledger;
    }

    /// The game started again on a copy of the folder, to the home screen, and played on.
    json Restart(const Flow& flow, const fs::path& copy) {
        options.dataDir = copy.string();
        options.now = kStart.AddMinutes(10);
        Launch();
        StartAt("Home");
        GameManager::Instance->isAdsEnable = false;
        game->Wait(1);
        json ledger = {{"restored", (this->*flow.ledger)(false)}};
        if (flow.inGame) PlayOn();
        game->Wait(3);
        ledger["played"] = (this->*flow.ledger)(true);
        Quit();
        return ledger;
    }

protected:
    void Press(const std::string& control, double settle = 0.5) {
        game->Tap(control);
        game->Wait(settle);
    }
    /// Until the prize popup stands.
    void Spin() {
        game->Tap("DailySpinPopup.Spin");
        const DailySpin& wheel = *The<DailySpinPopup>().spin;
        ASSERT_TRUE(game->WaitUntil([&] { return !wheel.IsSpinning(); }, 20)) << "the wheel didn't stop";
        game->Wait(0.8);
    }
    void SpinThen(const std::string& take) {
        Spin();
        Press(take, 3);
    }
    bool WaitFor(const std::string& control, double seconds) {
        return game->WaitUntil([&] { return game->CanTap(control); }, seconds);
    }
    void Save() {
        GameController::Instance->SaveGame();
        game->Frame();
    }
    /// An object held still across the fail line, so that the box fails three seconds later.
    void Block() {
        const engine::Vec2 line = engine::SceneManager::Find<BoundCheck>()->GetNode().Position();
        const engine::Vec2 alert = engine::SceneManager::Find<AlertCheck>()->GetNode().Position();
        Spawner::Instance->Place(6, (line + alert) / 2.f).DisablePhysics();
    }
    void UseAndDrop(const std::string& control) {
        Press(control, 1);
        game->Drop(0);
        game->Wait(3);
    }
    /// Continues the saved game and plays it on; a game that is not over takes a drop.
    void PlayOn() {
        if (!game->CanTap("HomeController.ContinueGame")) return;
        game->Tap("HomeController.ContinueGame");
        ASSERT_TRUE(game->WaitUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 5));
        GameManager::Instance->isAdsEnable = false;
        game->Wait(3);
        if (game->CanTap("UnlockMaxPopup.ClosePopup")) Press("UnlockMaxPopup.ClosePopup", 3);
        ASSERT_TRUE(GameController::Instance);
        if (!GameController::Instance->isGameOver) {
            EXPECT_NO_THROW(game->Drop(-1)) << "the restored game takes no drop";
        }
    }

    std::size_t _boxBefore = 0;
    int _pointsBefore = 0;
};

TEST_P(KilledFlow, EveryFrameLeavesAllThatChangedHandsOrNoneAndAGameThatGoesOn) {
    const Flow& flow = GetParam();
    (this->*flow.reach)();
    ASSERT_FALSE(HasFatalFailure());
    auto& copies = engine::Engine::Install<journeys::FolderSnapshots>(folder, folder / "kills");
    copies.Start();
    (this->*flow.act)();
    ASSERT_FALSE(HasFatalFailure());
    copies.Stop();
    const std::vector<fs::path> taken = copies.Taken();
    const int frames = copies.Frames();
    Quit();
    ASSERT_GE(taken.size(), 2u) << "nothing was written";

    const json before = Restart(flow, taken.front());
    const json after = Restart(flow, taken.back());
    ASSERT_NE(before, after) << "nothing changed hands";
    // Killed after the last frame, the game must hold what quitting there would have saved.
    EXPECT_EQ(after, Restart(flow, folder)) << "Only a clean quit saves the whole outcome";
    for (std::size_t k = 1; k + 1 < taken.size(); ++k) {
        SCOPED_TRACE("copy " + std::to_string(k) + " of " + std::to_string(taken.size()) + ", from " +
                     std::to_string(frames) + " frames");
        const json now = Restart(flow, taken[k]);
        EXPECT_TRUE(now == before || now == after)
            << "A kill left " << now.dump() << "\nbefore: " << before.dump() << "\nafter:  " << after.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flows, KilledFlow,
    testing::Values(
        Flow{"DailyClaim", &KilledFlow::ReachDailyToday, &KilledFlow::ClaimPlain, &KilledFlow::Wallet, false},
        Flow{"DailyDouble", &KilledFlow::ReachDailyToday, &KilledFlow::ClaimDouble, &KilledFlow::Wallet,
             false},
        Flow{"DailyTomorrowForAnAd", &KilledFlow::ReachDailyTomorrow, &KilledFlow::ClaimTomorrow,
             &KilledFlow::Wallet, false},
        Flow{"FreeSpin", &KilledFlow::ReachFreeWheel, &KilledFlow::SpinAndTake, &KilledFlow::Wallet, false},
        Flow{"SpinForAnAd", &KilledFlow::ReachWheelForAd, &KilledFlow::SpinAndTake, &KilledFlow::Wallet,
             false},
        Flow{"SpinDoubled", &KilledFlow::ReachWonPrize, &KilledFlow::Double, &KilledFlow::Wallet, false},
        Flow{"ShopTheme", &KilledFlow::ReachShop, &KilledFlow::BuyTheme, &KilledFlow::Wallet, false},
        Flow{"ShopBackground", &KilledFlow::ReachShopSpecial, &KilledFlow::BuyBackground, &KilledFlow::Wallet,
             false},
        Flow{"ShopBooster", &KilledFlow::ReachShopSpecial, &KilledFlow::BuyBooster, &KilledFlow::Wallet,
             false},
        Flow{"ShopCoinPack", &KilledFlow::ReachShopSpecial, &KilledFlow::BuyCoinPack, &KilledFlow::Wallet,
             false},
        Flow{"GameOverPayout", &KilledFlow::ReachGameOver, &KilledFlow::Fail, &KilledFlow::Payout, true},
        Flow{"TopLevelMerge", &KilledFlow::ReachTopLevel, &KilledFlow::CloseTopReward, &KilledFlow::TopReward,
             true},
        Flow{"ReviveWithDice", &KilledFlow::ReachRevive, &KilledFlow::ReviveWithDice, &KilledFlow::Box, true},
        Flow{"ReviveWithBomb", &KilledFlow::ReachRevive, &KilledFlow::ReviveWithBomb, &KilledFlow::HeldBomb,
             true},
        Flow{"ContinueAfterAnAd", &KilledFlow::ReachResults, &KilledFlow::ContinueAfterAd, &KilledFlow::Box,
             true},
        Flow{"Dice", &KilledFlow::ReachBoosters, &KilledFlow::ThrowDice, &KilledFlow::Box, true},
        Flow{"HeldRainbow", &KilledFlow::ReachBoosters, &KilledFlow::DropRainbow, &KilledFlow::HeldRainbow,
             true}),
    [](const testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

}  // namespace
