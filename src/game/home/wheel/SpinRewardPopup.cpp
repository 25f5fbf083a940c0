/*
 * Presents a won SpinDailyItem and passes the player's choice back to it: Skip claims at once,
 * ClaimX2 from the ad's reward callback. The item pays; currentItem only links the steps and is
 * cleared after a claim.
 */
#include "game/home/wheel/SpinRewardPopup.h"

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/wheel/SpinDailyItem.h"
#include "game/player/GameManager.h"

void SpinRewardPopup::GetReward(SpinDailyItem& item, const engine::Sprite& iconSprite, int value) {
    currentItem = item;
    if (iconImage) iconImage->SetSprite(iconSprite, false);
    if (valueText) valueText->SetText(std::to_string(value));
    OpenPopup();
    Sfx::Play("sfx_reward_appear");
}

void SpinRewardPopup::Skip() {
    if (currentItem) currentItem->Claim();
    currentItem = nullptr;
    ClosePopup();
}

void SpinRewardPopup::ClaimX2() {
    // An item whose prize is no longer owed starts no ad, since its Pay would give nothing for it.
    if (!currentItem || !currentItem->owed || !GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind([this] {
                                             if (!currentItem) return;  // taken plainly meanwhile
                                             currentItem->ClaimX2();
                                             currentItem = nullptr;
                                             ClosePopup();
                                         }),
                                         {}, "X2SpinReward");
}
