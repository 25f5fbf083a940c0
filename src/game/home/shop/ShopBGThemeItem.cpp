/*
 * Shows a background theme as a shop row and handles its purchase and selection. Init must come
 * first, since the looks, the purchases and the selection read the currentData that it copies.
 * Purchases and selections go to GameManager, and OnChangeTheme is raised afterwards to announce
 * the change.
 */
#include "game/home/shop/ShopBGThemeItem.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/player/GameManager.h"

void ShopBGThemeItem::Init(const ShopBGThemeData& data) {
    currentData = data;
    if (title) title->SetText(data.themeName);
    if (priceText) priceText->SetText(std::to_string(data.price));
    if (themeImage) themeImage->sprite = data.thumb ? data.thumb : data.theme;
}

void ShopBGThemeItem::SetLook(bool locked, bool selected) {
    if (themeImage) themeImage->grey = locked;
    // A locked row offers one way to buy, by coins or by ad; an unlocked one offers neither.
    if (priceBtn) priceBtn->SetActive(locked && !currentData.buyWithAds);
    if (adsBtn) adsBtn->SetActive(locked && currentData.buyWithAds);
    if (sellectFrame) sellectFrame->SetActive(selected);
}

void ShopBGThemeItem::SetSellected() {
    SetLook(false, true);
}

void ShopBGThemeItem::SetUnlock() {
    SetLook(false, false);
}

void ShopBGThemeItem::SetLock() {
    SetLook(true, false);
}

void ShopBGThemeItem::OnBuyWithCoin() {
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    // A balance equal to the price is enough: 300 coins buy a theme at 300 and leave 0.
    if (manager.userData.currentCoin < currentData.price) {
        Sfx::Play("sfx_ui_click");
        GameManager::OnNotEnoughCoin.Raise();
        return;
    }
    Sfx::Play("sfx_ui_purchase");
    manager.AddShopBGTheme(currentData.ID);
    manager.AddCoin(-currentData.price);
    ShopSpecial::OnChangeTheme.Raise();
}

void ShopBGThemeItem::OnBuyWithAds() {
    if (!GameManager::Instance) return;
    // The theme is granted in OnBoughtWithAd, not here.
    GameManager::Instance->ShowRewardAds(Bind(&ShopBGThemeItem::OnBoughtWithAd), {},
                                         "ShopTheme" + currentData.themeName);
}

void ShopBGThemeItem::OnBoughtWithAd() {
    if (!GameManager::Instance) return;
    Sfx::Play("sfx_ui_purchase");
    GameManager::Instance->AddShopBGTheme(currentData.ID);
    ShopSpecial::OnChangeTheme.Raise();
}

void ShopBGThemeItem::SellectTheme() {
    // A press on a row not owned ends here, without a sound.
    if (!GameManager::Instance || !GameManager::Instance->userData.HasBGTheme(currentData.ID)) return;
    Sfx::Play("sfx_ui_item_select");
    GameManager::Instance->ChangeBGTheme(currentData.ID);
    ShopSpecial::OnChangeTheme.Raise();
}
