/*
 * Runs three booster offers through one rewarded-ad path: each getter gives Offer a placement and
 * a grant function, which the reward callback calls before it closes the popup.
 */
#include "game/ingame/AdsGetHelper.h"

#include "engine/ui/Popup.h"
#include "game/box/boosters/HelperManager.h"
#include "game/player/GameManager.h"

namespace {

// Makes a plain function pointer out of a HelperManager method, and looks the manager up only when
// the reward arrives.
template <void (HelperManager::*Add)(int)>
void GrantThrough(int count) {
    if (HelperManager::Instance) (HelperManager::Instance.Get()->*Add)(count);
}

}  // namespace

void AdsGetHelper::GetBomb() {
    Offer("GetBomb", &GrantThrough<&HelperManager::AddBomb>);
}

void AdsGetHelper::GetEgg() {
    Offer("GetEgg", &GrantThrough<&HelperManager::AddEgg>);
}

void AdsGetHelper::GetDice() {
    Offer("GetDice", &GrantThrough<&HelperManager::AddDice>);
}

void AdsGetHelper::Offer(const char* placement, void (*grant)(int count)) {
    if (!GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind([this, grant] {
                                             grant(count);
                                             if (popup) popup->Close();
                                         }),
                                         {}, placement);
}
