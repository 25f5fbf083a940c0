/*
 * Draws one object theme's row and handles the tap on it. The page sets the look through
 * SetSellected, SetUnlock or SetLock, and the isUnlocked flag stored with that look decides
 * whether OnClick selects the theme or starts a purchase. Either way the player's record is
 * updated first and OnChangeTheme raised after it, since the page redraws its rows from that
 * record.
 */
#include "game/home/shop/ShopObjectItem.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/shop/ShopObject.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ShopObjectItem::Init(const ShopObjectData& data) {
    currentData = data;
    if (frameImage) frameImage->sprite = data.sprite;
    if (nameText) nameText->SetText(data.themeName);
    if (priceText) priceText->SetText(std::to_string(data.price));
    isBuyWithAds = data.buyWithAds;
    Show(costGroup, !isBuyWithAds);
    Show(adsGroup, isBuyWithAds);
    Show(sellectImage, false);
}

// An unlocked row hides both the cost and the ad group, and a locked one shows the one that
// isBuyWithAds picks, so Init must have set that flag first.
void ShopObjectItem::SetLook(bool unlocked, bool selected) {
    isUnlocked = unlocked;
    Show(fillImage, !unlocked);
    Show(sellectImage, selected);
    Show(costGroup, !unlocked && !isBuyWithAds);
    Show(adsGroup, !unlocked && isBuyWithAds);
}

void ShopObjectItem::SetSellected() {
    SetLook(true, true);
}

void ShopObjectItem::SetUnlock() {
    SetLook(true, false);
}

void ShopObjectItem::SetLock() {
    SetLook(false, false);
}

void ShopObjectItem::OnClick() {
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    if (isUnlocked) {
        if (manager.userData.currentObjectThemeID == currentData.ID) return;
        SetSellected();
        Sfx::Play("sfx_ui_item_select");
        manager.ChangeObjectTheme(currentData.ID);
        // The row that was selected until now loses its mark only through this event.
        ShopObject::OnChangeTheme.Raise();
        return;
    }
    if (isBuyWithAds) {
        manager.ShowRewardAds(Bind(&ShopObjectItem::OnBoughtWithAd), {}, "ShopObjectTheme");
        return;
    }
    // A balance equal to the price is enough: 500 coins buy a theme at 500, while 499 raise
    // OnNotEnoughCoin and buy nothing.
    if (manager.userData.currentCoin < currentData.price) {
        Sfx::Play("sfx_ui_click");
        GameManager::OnNotEnoughCoin.Raise();
        return;
    }
    manager.AddShopObjectTheme(currentData.ID);
    Sfx::Play("sfx_ui_purchase");
    manager.AddCoin(-currentData.price);
    SetSellected();
    ShopObject::OnChangeTheme.Raise();
    EventTracking::Onclick_shop_Object_x(currentData.themeName);
}

void ShopObjectItem::OnBoughtWithAd() {
    if (!GameManager::Instance || isUnlocked) return;  // a second reward buys nothing more
    GameManager::Instance->AddShopObjectTheme(currentData.ID);
    Sfx::Play("sfx_ui_purchase");
    SetSellected();
    ShopObject::OnChangeTheme.Raise();
    EventTracking::Onclick_shop_Object_x(currentData.themeName);
}
