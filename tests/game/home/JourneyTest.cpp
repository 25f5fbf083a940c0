#include "engine/core/SceneManager.h"
#include "game/box/objects/DropObject.h"
#include "game/home/GameplayTheme.h"
#include "game/home/HomeFixture.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/home/wheel/DailySpinPopup.h"

namespace {

/// The player's way from an empty data folder, through the real splash, consent and house ads.
class Journey : public GameTest {
protected:
    Journey() { options.now = engine::DateTime(2030, 5, 10, 9, 0, 0); }

    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    bool Reach(const std::string& scene) {
        return game->WaitUntil(
            [&] {
                if (game->CanTap("Consent.Accept")) game->Tap("Consent.Accept");
                if (game->CanTap("Ad.Close")) game->Tap("Ad.Close");
                return Scene() == scene;
            },
            30);
    }
    /// Taps and lets it settle; a full-screen ad that this brings up is closed.
    void Press(const std::string& control) {
        game->Tap(control);
        game->Wait(0.6);
        while (game->CanTap("Ad.Close")) {
            game->Tap("Ad.Close");
            game->Wait(0.6);
        }
    }
    /// A control that pays after a rewarded ad, watched to its end.
    void PressForAd(const std::string& control) {
        game->Tap(control);
        WatchAd();
        game->Wait(0.6);
    }
    bool HomeControllerOffersContinue() { return game->CanTap("HomeController.ContinueGame"); }
    static int Coins() { return Player().currentCoin; }
    static int Stored() { return GameTool::LoadUserData().currentCoin; }
    /// The identity of whatever lies in the box or is held.
    static std::vector<std::string> ObjectIDs() {
        std::vector<std::string> ids;
        for (DropObject* object : engine::SceneManager::FindAll<DropObject>()) {
            if (object->GetNode().IsAlive() && object->data) ids.push_back(object->data->ID);
        }
        return ids;
    }
};

TEST_F(Journey, FromAnEmptyFolderThroughEveryHomeFeatureToAContinuedGame) {
    StartFromBoot();
    ASSERT_TRUE(Reach("Home"));
    game->Wait(1.5);
    // The first visit's lesson leaves only the play button.
    EXPECT_EQ(game->Controls(), std::vector<std::string>{"HomeController.NewGame"});
    EXPECT_EQ(Coins(), 0);

    Press("HomeController.NewGame");
    ASSERT_TRUE(Reach("Game"));
    game->Wait(1.5);
    game->Press({540, 500});  // the first game's lesson goes at the first press
    game->Release();
    for (int drop = 0; drop < 4; ++drop) game->Drop(-1.5f + drop);
    EXPECT_EQ(ObjectIDs().front().rfind("reef_", 0), 0u);
    Press("SettingPopupIngame.Open");
    Press("SettingPopupIngame.ReturnHome");
    ASSERT_TRUE(Reach("Home"));
    game->Wait(1);

    // After a game started from home: the rating, and on its close the day's reward.
    ASSERT_TRUE(game->CanTap("RateManager.HidePopup"));
    Press("RateManager.HidePopup");
    ASSERT_TRUE(game->CanTap("DailyRewardElement.OnPointerClick"));
    Press("DailyRewardElement.OnPointerClick");
    Press("DailyRewardPopup.Skip");
    game->Wait(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Stored(), 100);
    Press("DailyRewardManager.ClosePopup");
    EXPECT_TRUE(HomeControllerOffersContinue());

    // The free spin, and its prize taken plainly.
    const UserData beforeSpin = Player();
    Press("DailySpinPopup.OpenPopup");
    game->Tap("DailySpinPopup.Spin");
    DailySpin& wheel = *The<DailySpinPopup>().spin;
    ASSERT_TRUE(game->WaitUntil([&] { return !wheel.IsSpinning(); }, 20));
    game->Wait(0.8);
    const SpinDailyItem& prize = *wheel.prize[wheel.itemNumber];
    Press("SpinRewardPopup.Skip");
    game->Wait(3);
    const int won = prize.type == SpinDailyItem::Type::COIN ? prize.count : 0;
    EXPECT_EQ(Coins(), 100 + won);
    EXPECT_EQ(Player().bombCount + Player().colorfullObjCount + Player().randomDestroyCount,
              beforeSpin.bombCount + beforeSpin.colorfullObjCount + beforeSpin.randomDestroyCount +
                  (won ? 0 : prize.count));
    game->Wait(2);  // the close button comes after a while
    Press("DailySpinPopup.ClosePopup");

    // A purchase of each kind.
    int coins = 100 + won;
    Press("ShopController.OpenPopup");
    Press("ShopController.OpenSpecialView");
    ShopSpecial& special = The<ShopSpecial>();
    special.listIAPItems[2]->OnClick();  // a priced pack, granted at once
    game->Wait(0.6);
    Press("ShopIAPRewardPopup.ClosePopup");
    coins += 3000;
    EXPECT_EQ(Coins(), coins);
    special.listIAPItems[0]->OnClick();  // the ad pack
    WatchAd();
    game->Wait(0.6);
    Press("ShopIAPRewardPopup.ClosePopup");
    coins += 150;
    EXPECT_EQ(Coins(), coins);
    const int bombs = Player().bombCount;
    special.listHelperItems[0]->OnBuyWithCoin();
    coins -= 300;
    EXPECT_EQ(Player().bombCount, bombs + 1);
    special.listThemeItems[1]->OnBuyWithCoin();
    coins -= 1500;
    special.listThemeItems[1]->SellectTheme();
    EXPECT_EQ(Player().currentBGThemeID, "2");
    EXPECT_EQ(Coins(), coins);

    Press("ShopController.OpenObjectView");
    PressForAd("ShopObjectItem.OnClick#2");  // Bakery
    EXPECT_EQ(Player().currentObjectThemeID, "3");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Stored(), coins);
    Press("ShopController.ClosePopup");

    // A new game in the bought theme, from the popup that offers it beside the saved one.
    Press("NewGamePopup.OpenPopup");
    Press("NewGamePopup.OnNewGame");
    ASSERT_TRUE(Reach("Game"));
    game->Wait(1.5);
    for (int drop = 0; drop < 5; ++drop) game->Drop(-2.f + drop);
    const auto ids = ObjectIDs();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) EXPECT_EQ(id.rfind("bakery_", 0), 0u) << id;
    EXPECT_EQ(The<GameplayTheme>().themeImage->sprite.Name(), "backgrounds/sunset");
    const std::size_t inBox = ids.size();

    // Quit in the middle, start again and continue where the box was left.
    Quit();
    StartFromBoot();
    ASSERT_TRUE(Reach("Home"));
    game->Wait(1.5);
    while (game->CanTap("RateManager.HidePopup")) Press("RateManager.HidePopup");
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(HomeControllerOffersContinue());
    Press("HomeController.ContinueGame");
    ASSERT_TRUE(Reach("Game"));
    game->Wait(1.5);
    EXPECT_GE(ObjectIDs().size(), inBox - 1);  // the box is back, in the bought theme
    for (const std::string& id : ObjectIDs()) EXPECT_EQ(id.rfind("bakery_", 0), 0u) << id;
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
