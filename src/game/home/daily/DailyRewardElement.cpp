/*
 * Runs one day cell from tap to payout. The manager sets its state through the Set methods, and
 * `canClaim` with `claimNextDay` then decides what a tap does. Today's cell opens the reward
 * popup, which calls back `OnClaim` or `OnDoubleClaim`; tomorrow's cell records and pays the plain
 * claim when the ad callback runs, and opens the popup afterwards. `_claimedForAd` carries that
 * fact to `Pay`, so the popup adds only what is still owed.
 */
#include "game/home/daily/DailyRewardElement.h"

#include <utility>

#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/daily/DailyRewardManager.h"
#include "game/home/daily/DailyRewardPopup.h"
#include "game/home/wallet/CoinAnim.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

void DailyRewardElement::SetLook(bool selected, bool ads, bool filled, bool masked) {
    if (frame) frame->sprite = selected ? sellectFrame : normalFrame;
    if (adsIcon) adsIcon->SetActive(ads);
    if (fill) fill->SetActive(filled);
    if (mask) mask->SetActive(masked);
}

void DailyRewardElement::InitializeElement(const RewardElementData& data) {
    currentData = data;
    if (description) description->SetText(data.description);
}

void DailyRewardElement::SetClaimed() {
    SetLook(false, false, true, false);
    canClaim = false;
}

void DailyRewardElement::SetCanClaim() {
    SetLook(true, false, false, false);
    canClaim = true;
    claimNextDay = false;
}

// Stays tappable, unlike the claimed and normal cells, because the ad route starts from here. The
// manager's countdown writes to this cell's text from now on, so this must run before the
// countdown restarts.
void DailyRewardElement::SetNextDay() {
    SetLook(true, true, false, true);
    canClaim = true;
    claimNextDay = true;
    if (DailyRewardManager::Instance) DailyRewardManager::Instance->_countDownText = countText;
}

void DailyRewardElement::SetNormal() {
    SetLook(false, false, false, false);
    canClaim = false;
}

void DailyRewardElement::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    if (!canClaim) return;
    if (!claimNextDay) return Present();
    if (!GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind([this] {
                                             // The watched ad is the price: the claim is made with it.
                                             Claim(1);
                                             _claimedForAd = true;
                                             Present();
                                             EventTracking::Onclick_Daily_reward();
                                         }),
                                         {}, "Daily Reward");
}

void DailyRewardElement::Present() {
    if (rewardPopup) rewardPopup->GetReward(*this);
}

void DailyRewardElement::OnClaim() {
    Pay(1);
}

void DailyRewardElement::OnDoubleClaim() {
    Pay(2);
}

// With a day of 50 coins, a plain claim grants 50 and a double 100. After the ad has already
// granted 50, `times - 1` makes the plain press grant 0 and the double 50, so the totals match.
// The exchange clears the flag, so it counts for one press only.
void DailyRewardElement::Pay(int times) {
    // Claimed when the ad paid: the plain claim takes nothing more, the double its second half.
    const bool claimed = std::exchange(_claimedForAd, false);
    if (!claimed) DailyRewardManager::OnDailyClaim.Raise();
    Sfx::Play("sfx_ui_click");
    // The seventh day fills the week's last cell: the week is complete.
    if (currentData.type == RewardElementData::Type::DAY7) Sfx::Play("sfx_ui_finish_pic");
    Grant(claimed ? times - 1 : times);
}

void DailyRewardElement::Claim(int times) {
    DailyRewardManager::OnDailyClaim.Raise();
    Grant(times);
}

// Coins go out for every day type; the switch only adds a booster on three of them. Zero is normal
// input: it is the plain press after an ad.
void DailyRewardElement::Grant(int times) {
    if (times <= 0) return;
    if (GameManager::Instance) {
        GameManager& manager = *GameManager::Instance;
        switch (currentData.type) {
            case RewardElementData::Type::DAY3:
                manager.AddBomb(times);
                break;
            case RewardElementData::Type::DAY5:
                manager.AddRainbow(times);
                break;
            case RewardElementData::Type::DAY7:
                manager.AddDice(2 * times);
                break;
            default:
                break;
        }
    }
    const engine::Vec2 from = icon ? icon->Position() : GetNode().Position();
    CoinAnim::Pay(from, kFlyingCoins, currentData.amount * times);
}
