#include "game/home/wheel/SpinDailyItem.h"

#include "game/home/wallet/CoinAnim.h"
#include "game/home/wheel/SpinRewardPopup.h"
#include "game/player/GameManager.h"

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
    if (!owed || !GameManager::Instance) return;
    owed = false;
    GameManager& manager = *GameManager::Instance;
    switch (type) {
        case Type::COIN:
            manager.AddCoin(count);
            break;
        case Type::BOMB:
            manager.AddBomb(count);
            break;
        case Type::RAINBOW:
            manager.AddRainbow(count);
            break;
        case Type::DICE:
            manager.AddDice(count);
            break;
    }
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
    if (type == Type::COIN) return CoinAnim::Pay(GetNode().Position(), kFlyingCoins, count * times);
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    switch (type) {
        case Type::BOMB:
            manager.AddBomb(count * times);
            break;
        case Type::RAINBOW:
            manager.AddRainbow(count * times);
            break;
        case Type::DICE:
            manager.AddDice(count * times);
            break;
        case Type::COIN:
            break;
    }
}
