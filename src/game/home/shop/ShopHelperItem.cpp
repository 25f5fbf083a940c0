/*
 * Sells a booster for coins or an ad and shows how many the player owns. Both ways of buying end
 * in GetItem, which adds the boosters through GameManager and refreshes the label; the charge or
 * the ad comes before it. The owned count is read from the player's data each time, not kept here.
 */
#include "game/home/shop/ShopHelperItem.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

void ShopHelperItem::Init(const ShopHelperData& data) {
    currentData = data;
    if (icon) icon->SetSprite(data.icon, false);
    if (description) description->SetText(data.description);
    if (priceText) priceText->SetText(std::to_string(data.price));
    // Needs currentData set above, as its type picks the counter to show.
    UpdateStatus();
}

int ShopHelperItem::Owned() const {
    if (!GameManager::Instance) return 0;
    const UserData& player = GameManager::Instance->userData;
    switch (currentData.type) {
        case ShopHelperData::Type::Bomb:
            return player.bombCount;
        case ShopHelperData::Type::Egg:
            // Egg boosters are counted in colorfullObjCount and granted with AddRainbow; Dice ones
            // are counted in randomDestroyCount and granted with AddDice.
            return player.colorfullObjCount;
        case ShopHelperData::Type::Dice:
            return player.randomDestroyCount;
    }
    return 0;
}

void ShopHelperItem::UpdateStatus() {
    if (ownedText) ownedText->SetText("Owned: " + std::to_string(Owned()));
}

void ShopHelperItem::OnBuyWithCoin() {
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    // A balance equal to the price passes; a lower one raises the event and changes nothing.
    if (manager.userData.currentCoin < currentData.price) return GameManager::OnNotEnoughCoin.Raise();
    manager.AddCoin(-currentData.price);
    GetItem();
    EventTracking::Onclick_shop_Special_y(currentData.itemName);
}

void ShopHelperItem::OnBuyWithAds() {
    if (!GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind([this] {
                                             GetItem();
                                             EventTracking::Onclick_shop_Special_y(currentData.itemName);
                                         }),
                                         {}, "ShopHelper" + currentData.itemName);
}

void ShopHelperItem::GetItem() {
    Sfx::Play("sfx_ui_purchase");
    if (GameManager::Instance) {
        GameManager& manager = *GameManager::Instance;
        switch (currentData.type) {
            case ShopHelperData::Type::Dice:
                manager.AddDice(currentData.count);
                break;
            case ShopHelperData::Type::Egg:
                manager.AddRainbow(currentData.count);
                break;
            case ShopHelperData::Type::Bomb:
                manager.AddBomb(currentData.count);
                break;
        }
    }
    UpdateStatus();
}
