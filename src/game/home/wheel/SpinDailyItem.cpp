#include "game/home/wheel/SpinDailyItem.h"

#include "game/home/wallet/CoinAnim.h"
#include "game/home/wheel/OwedPrize.h"
#include "game/home/wheel/SpinRewardPopup.h"

namespace {

constexpr int kFlyingCoins = 10;
constexpr double kRewardDelay = 0.25;

}  // namespace

void SpinDailyItem::Awake() {
    Initialize();
}

void SpinDailyItem::OnDestroy() {
    // The scene ends, or the game quits, before the prize was taken: pay it plainly, straight into
    // the record, since the wallet goes with the scene.
    if (!owed) return;
    owed = false;
    OwedPrize::Delete();
    OwedPrize::Grant(type, count);
}

void SpinDailyItem::Owe() {
    owed = true;
    OwedPrize::Save(type, count);
}

void SpinDailyItem::Initialize() {
    if (priceText) priceText->SetText(std::to_string(count));
}

void SpinDailyItem::OnCollect() {
    Invoke(&SpinDailyItem::DelayReward, kRewardDelay);
}

void SpinDailyItem::DelayReward() {
    if (rewardPopup) rewardPopup->GetReward(*this, itemImage ? itemImage->sprite : engine::Sprite(), count);
}

void SpinDailyItem::Claim() {
    Pay(1);
}

void SpinDailyItem::ClaimX2() {
    Pay(2);
}

void SpinDailyItem::Pay(int times) {
    if (!owed) return;  // paid already
    owed = false;
    OwedPrize::Delete();
    if (type == Type::COIN) return CoinAnim::Pay(GetNode().Position(), kFlyingCoins, count * times);
    OwedPrize::Grant(type, count * times);
}
