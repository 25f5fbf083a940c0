/*
 * Checks what the shop's themes, backgrounds, boosters and coin packs cost, what they grant and
 * what their rows show afterwards. A test seeds the saved data before home starts, buys through
 * the controls or by calling an item's method, and compares the player's record with the widgets.
 * The balance carries over from one purchase to the next within a test, so their order matters.
 */
#include "engine/core/WallClock.h"
#include "engine/ui/Popup.h"
#include "game/home/HomeFixture.h"
#include "game/home/HomeTheme.h"
#include "game/home/shop/ShopController.h"
#include "game/home/shop/ShopIAPRewardPopup.h"
#include "game/home/shop/ShopObject.h"
#include "game/home/shop/ShopSpecial.h"

namespace {

class Shop : public HomeTest {
protected:
    void StartWithCoins(int coins) {
        // The balance goes in through the saved record, with its other fields kept as loaded, so
        // that home starts with it.
        StartHome([coins](platform::SaveStore&) {
            UserData record = GameTool::LoadUserData();
            record.currentCoin = coins;
            GameTool::SaveUserData(record);
        });
        Press("ShopController.OpenPopup");
    }
    // A refused purchase is recognised by this button of the popup that it brings up.
    bool NotEnoughCoinsShows() { return Shows("PopupCoinAds.GoToShop"); }
    static std::string HomeBackground() {
        return engine::Ref<HomeTheme>(engine::SceneManager::Find<HomeTheme>())->themeImage->sprite.Name();
    }
};

TEST_F(Shop, AThemeThatCostsExactlyTheCoinsIsBoughtAndSelectedOneCoinShortIsRefused) {
    // One coin short of the second theme's price: after AddCoin(1) the purchase leaves exactly 0,
    // so the price is 2500.
    StartWithCoins(2499);
    ShopObject& page = The<ShopObject>();
    ASSERT_EQ(page.listItems.size(), 3u);
    // The three rows cover the three states of a theme: selected, priced in coins and offered for
    // an ad.
    EXPECT_TRUE(page.listItems[0]->sellectImage->IsActiveSelf());
    EXPECT_TRUE(page.listItems[1]->costGroup->IsActiveSelf());
    EXPECT_TRUE(page.listItems[2]->adsGroup->IsActiveSelf());

    game->Tap("ShopObjectItem.OnClick#1");
    game->Wait(kPopupTween);
    EXPECT_TRUE(NotEnoughCoinsShows());
    EXPECT_EQ(Player().currentObjectThemeID, "1");
    Press("PopupCoinAds.GoToShop");
    EXPECT_EQ(The<ShopController>().specialView->alpha, 1);  // the coin packs
    // The popup's button has led to the coin packs, so the themes must be brought back before
    // their rows can be pressed again.
    Press("ShopController.OpenObjectView");

    GameManager::Instance->AddCoin(1);
    Press("ShopObjectItem.OnClick#1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Player().currentObjectThemeID, "2");
    EXPECT_TRUE(Player().HasObjectTheme("2"));
    EXPECT_TRUE(page.listItems[1]->sellectImage->IsActiveSelf());
    EXPECT_FALSE(page.listItems[0]->sellectImage->IsActiveSelf());

    Press("ShopObjectItem.OnClick#2");  // for an ad, which pays at once with ads off
    EXPECT_EQ(Player().currentObjectThemeID, "3");
    Press("ShopObjectItem.OnClick");  // owned: selects it again, for nothing
    EXPECT_EQ(Player().currentObjectThemeID, "1");
    EXPECT_EQ(Coins(), 0);
    // Read from the saved record, in the order of unlocking. Selecting theme 1 again must not have
    // added it a second time.
    EXPECT_EQ(GameTool::LoadUserData().unlockedObjectTheme, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(Shop, ABackgroundIsBoughtFirstAndSelectedAfterAndTheHomeFollows) {
    // Enough for the sunset background at 1500, with 100 left over, which is too little for the
    // underwater one.
    StartWithCoins(1600);
    Press("ShopController.OpenSpecialView");
    ShopSpecial& special = The<ShopSpecial>();
    ShopBGThemeItem& sunset = *special.listThemeItems[1];
    EXPECT_TRUE(sunset.themeImage->grey);
    EXPECT_EQ(HomeBackground(), "backgrounds/day");

    // Buying a background only unlocks it: the current one stays "1" until SellectTheme is called.
    // The object themes in the test above are selected by the purchase itself.
    sunset.OnBuyWithCoin();
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(sunset.themeImage->grey);
    EXPECT_FALSE(sunset.priceBtn->IsActiveSelf());
    EXPECT_FALSE(sunset.sellectFrame->IsActiveSelf());
    EXPECT_EQ(Player().currentBGThemeID, "1");

    sunset.SellectTheme();
    EXPECT_EQ(Player().currentBGThemeID, "2");
    EXPECT_TRUE(sunset.sellectFrame->IsActiveSelf());
    EXPECT_EQ(HomeBackground(), "backgrounds/sunset");

    ShopBGThemeItem& underwater = *special.listThemeItems[3];
    underwater.OnBuyWithCoin();
    game->Wait(kPopupTween);
    EXPECT_TRUE(NotEnoughCoinsShows());
    // A refusal must leave the background locked as well as bring up the popup.
    EXPECT_FALSE(Player().HasBGTheme("4"));
}

TEST_F(Shop, AnUnknownBackgroundShowsTheFirst) {
    StartHome([](platform::SaveStore&) {
        UserData record = GameTool::LoadUserData();
        // An ID that matches no theme must still leave home with a picture, the same one that a
        // player with background "1" sees.
        record.currentBGThemeID = "no such theme";
        GameTool::SaveUserData(record);
    });
    EXPECT_EQ(HomeBackground(), "backgrounds/day");
}

TEST_F(Shop, BoostersAreBoughtForCoinsOrAnAdAndTheTooDearOnesSayNotEnough) {
    // Pays for one bomb at 300 and leaves 50, which doesn't cover the dice.
    StartWithCoins(350);
    ShopSpecial& special = The<ShopSpecial>();
    ShopHelperItem& bomb = *special.listHelperItems[0];
    ShopHelperItem& dice = *special.listHelperItems[2];
    const int bombs = Player().bombCount;
    EXPECT_EQ(bomb.ownedText->GetText(), "Owned: " + std::to_string(bombs));
    bomb.OnBuyWithCoin();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Player().bombCount, bombs + 1);
    EXPECT_EQ(bomb.ownedText->GetText(), "Owned: " + std::to_string(bombs + 1));

    const int dices = Player().randomDestroyCount;
    dice.OnBuyWithCoin();
    game->Wait(kPopupTween);
    EXPECT_TRUE(NotEnoughCoinsShows());
    EXPECT_EQ(Player().randomDestroyCount, dices);
    // The ad route must work with the same 50 coins that were just refused, and must leave them
    // untouched. The count is read without a wait, so the grant has to come within the call.
    dice.OnBuyWithAds();
    EXPECT_EQ(Player().randomDestroyCount, dices + 1);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(Shop, APricedPackGrantsItsCoinsAndTheRewardShowsItsChests) {
    // Starting from nothing makes the balance equal to what the packs grant: 3000 from the first,
    // then 1000 more from the second.
    StartWithCoins(0);
    Press("ShopController.OpenSpecialView");
    ShopSpecial& special = The<ShopSpecial>();
    ShopIAPItem& pouch = *special.listIAPItems[2];
    EXPECT_EQ(pouch.description->GetText(), "3000 coin + 1 chest");
    EXPECT_EQ(pouch.priceText->GetText(), "2.99$");
    pouch.OnClick();
    game->Wait(kPopupTween);
    EXPECT_EQ(Coins(), 3000);
    ShopIAPRewardPopup& reward = The<ShopIAPRewardPopup>();
    EXPECT_EQ(reward.coinText->GetText(), "3000");
    EXPECT_TRUE(reward.chestItem->IsActiveSelf());
    Press("ShopIAPRewardPopup.ClosePopup");

    // This pack has no chest, so the popup must hide the chest that the previous pack made
    // visible.
    special.listIAPItems[1]->OnClick();
    game->Wait(kPopupTween);
    EXPECT_FALSE(The<ShopIAPRewardPopup>().chestItem->IsActiveSelf());
    EXPECT_EQ(Coins(), 4000);
}

TEST_F(Shop, TheAdPackGivesThreeADayCountedByTheFullDate) {
    // The last reset was a year ago to the day: the day of the year alone would match.
    StartHome([](platform::SaveStore& store) {
        store.Save(ShopIAPItem::kLastDayKey, engine::DateTime(2029, 5, 10, 9, 0, 0));
        // With none left in the store, only a reset for the new date can bring the label to 3/3.
        store.Save(ShopIAPItem::kAdsCountKey, 0);
    });
    Press("ShopController.OpenPopup");
    ShopIAPItem& pack = *The<ShopSpecial>().listIAPItems[0];
    EXPECT_EQ(pack.todayText->GetText(), "Today: 3/3");
    // Each round uses up one of the day's three ads at 150 coins, so the label runs 2/3, 1/3, 0/3
    // and the total comes to 450.
    for (int left = 2; left >= 0; --left) {
        pack.OnClick();
        game->Wait(kPopupTween);
        Press("ShopIAPRewardPopup.ClosePopup");
        EXPECT_EQ(pack.todayText->GetText(), "Today: " + std::to_string(left) + "/3");
    }
    EXPECT_EQ(Coins(), 450);
    // A fourth press on the same day must pay nothing.
    pack.OnClick();
    EXPECT_EQ(Coins(), 450);
    // A row reads the shared counter at each press, whatever it read when it was built.
    platform::Store().Save(ShopIAPItem::kAdsCountKey, 1);
    // The counter now says one is left, so this press pays 150 more and makes 600, although the
    // same row refused a moment ago.
    pack.OnClick();
    EXPECT_EQ(Coins(), 600);

    Quit();
    // The next calendar date: the counter was used up by the last press, and a new start must fill
    // it to three again.
    options.now = engine::DateTime(2030, 5, 11, 8, 0, 0);
    StartHome();
    Press("ShopController.OpenPopup");
    EXPECT_EQ(The<ShopSpecial>().listIAPItems[0]->todayText->GetText(), "Today: 3/3");
}

}  // namespace
