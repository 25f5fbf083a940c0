#include "game/home/shop/ShopIAPRewardPopup.h"

#include "game/home/shop/ShopSpecial.h"

void ShopIAPRewardPopup::Awake() {
    const int coins = ShopSpecial::Instance ? ShopSpecial::Instance->rewardCoin : 0;
    const int chests = ShopSpecial::Instance ? ShopSpecial::Instance->rewardChest : 0;
    if (chestItem) chestItem->SetActive(chests > 0);
    if (coinText) coinText->SetText(std::to_string(coins));
    if (chestText) chestText->SetText(std::to_string(chests));
}

void ShopIAPRewardPopup::ClosePopup() {
    if (popup) popup->Close();
}
