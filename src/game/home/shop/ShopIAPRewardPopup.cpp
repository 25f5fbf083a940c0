#include "game/home/shop/ShopIAPRewardPopup.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/shop/ShopSpecial.h"

void ShopIAPRewardPopup::Awake() {
    const int coins = ShopSpecial::Instance ? ShopSpecial::Instance->rewardCoin : 0;
    const int chests = ShopSpecial::Instance ? ShopSpecial::Instance->rewardChest : 0;
    if (chestItem) chestItem->SetActive(chests > 0);
    if (coinText) coinText->SetText(std::to_string(coins));
    if (chestText) chestText->SetText(std::to_string(chests));
    // A pack with chests opens them before the player's eyes; coins alone simply appear.
    Sfx::Play(chests > 0 ? "sfx_chest_open" : "sfx_reward_appear");
}

void ShopIAPRewardPopup::ClosePopup() {
    if (popup) popup->Close();
}
