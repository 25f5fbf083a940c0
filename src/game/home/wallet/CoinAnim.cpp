/*
 * Pays coin rewards into the player's record and plays them as coins flying to the wallet.
 * AddCoins pays and puts a Payment in flight; Animate takes coins from the pool and scatters them,
 * Anim sends them to the target, and Land returns each to the pool and shows its share. The text
 * is the record less what is in flight, so it climbs as Show reduces the payment. Overlapping
 * rewards share one pool, so a burst may find it empty and fly fewer coins.
 */
#include "game/home/wallet/CoinAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/player/GameManager.h"

void CoinAnim::Awake() {
    Singleton::Awake();
    if (Instance != this) return;
    lastCoin = GameManager::Instance ? GameManager::Instance->userData.currentCoin : 0;
    PrepareCoins();
    Listen(GameManager::OnNotEnoughCoin, &CoinAnim::ShowAdsCoinPopup);
    Listen(GameManager::OnCoinChange, &CoinAnim::UpdateCoin);
    UpdateCoin();
}

void CoinAnim::Pay(engine::Vec2 from, int flyingCoins, int coins) {
    if (Instance) return Instance->AddCoins(from, flyingCoins, coins, {});
    if (GameManager::Instance && coins > 0) GameManager::Instance->AddCoin(coins);
}

// The clamp keeps a payment from going below zero when the shares add up to more than was really
// paid. A payment dropped by SettleAll may still arrive here; it is no longer in the list, so the
// text does not count it again.
void CoinAnim::Show(const std::shared_ptr<Payment>& payment, long long coins) {
    payment->unshown -= std::clamp(coins, 0LL, payment->unshown);
    if (payment->unshown == 0) std::erase(_inFlight, payment);
    UpdateCoin();
}

void CoinAnim::SettleAll() {
    _inFlight.clear();
    UpdateCoin();
}

// With 150 coins in the record and 30 of a reward still flying, this gives 120. The floor of zero
// covers coins spent during the flight.
long long CoinAnim::ShownCoins() const {
    if (!GameManager::Instance) return 0;
    long long flying = 0;
    for (const auto& payment : _inFlight) flying += payment->unshown;
    return std::max(0LL, GameManager::Instance->userData.currentCoin - flying);
}

void CoinAnim::PrepareCoins() {
    for (int i = 0; i < maxCoins; ++i) {
        engine::Ref<engine::Node> coin = SpawnNew();
        if (coin) coinsQueue.push_back(coin);
    }
}

engine::Ref<engine::Node> CoinAnim::SpawnNew() {
    if (!animatedCoinPrefab || !coinHolder) return {};
    engine::Node& coin = engine::Instantiate(animatedCoinPrefab, &*coinHolder);
    coin.SetActive(false);
    return coin;
}

void CoinAnim::UpdateCoin() {
    if (!coinText || !GameManager::Instance) return;
    engine::Node& node = coinText->GetNode();
    node.SetLocalScale(textScale);
    engine::tween::Scale(node, 1, duration);
    coinText->SetText(std::to_string(ShownCoins()));
}

void CoinAnim::ShowAdsCoinPopup() {
    if (adsCoinPopup) adsCoinPopup->OpenPopup();
}

void CoinAnim::UpdateAddText(int addCoin) {
    if (!addText) return;
    addText->SetText("+" + std::to_string(addCoin));
    engine::Tween::KillAll(*addText);
    engine::tween::Fade(*addText, 1, duration);
    engine::tween::Fade(*addText, 0, duration).SetDelay(4 * duration);
}

void CoinAnim::AddCoinNoAnim(int coin) {
    if (GameManager::Instance) GameManager::Instance->AddCoin(coin);
    UpdateAddText(coin);
}

void CoinAnim::AddCoins(engine::Vec2 collectedCoinPosition, int amount, double addCoin,
                        engine::Callback<> onComplete) {
    auto payment = std::make_shared<Payment>();
    const long long coins = std::clamp<long long>(std::llround(addCoin), 0, INT32_MAX);
    if (GameManager::Instance && coins > 0) {
        const int before = GameManager::Instance->userData.currentCoin;
        // The text lags only by what was really paid: a full wallet refuses the rest.
        payment->unshown = coins;
        // In flight before AddCoin, so that a text update made during that call does not show the
        // reward early.
        _inFlight.push_back(payment);
        GameManager::Instance->AddCoin(int(coins));
        payment->unshown = GameManager::Instance->userData.currentCoin - before;
        if (payment->unshown <= 0) std::erase(_inFlight, payment);
        UpdateCoin();
    }
    // The animation is started even when nothing was paid, so onComplete is still reached.
    StartRoutine(Animate(collectedCoinPosition, amount, payment, addCoin, std::move(onComplete)));
}

engine::Routine CoinAnim::Animate(engine::Vec2 collectedCoinPosition, int amount,
                                  std::shared_ptr<Payment> payment, double addCoin,
                                  engine::Callback<> onComplete) {
    const float s = speed;
    std::vector<engine::Ref<engine::Node>> coins(std::max(0, amount));
    for (int i = 0; i < amount; ++i) {
        // A coin destroyed meanwhile is replaced; an empty pool leaves the slot empty, at no time.
        while (!coinsQueue.empty() && !coinsQueue.front()) {
            coinsQueue.pop_front();
            if (auto spare = SpawnNew()) coinsQueue.push_back(spare);
        }
        if (coinsQueue.empty()) continue;
        engine::Ref<engine::Node> coin = coinsQueue.front();
        coinsQueue.pop_front();
        coin->SetParent(&coinHolder->Root(), true);
        coin->SetActive(true);
        coins[i] = coin;
        coin->SetLocalScale(0);
        coin->SetPosition(collectedCoinPosition);
        const engine::Vec2 offset{_scatter.Range(-spread, spread), _scatter.Range(-spread, spread)};
        const engine::Vec2 scattered = collectedCoinPosition + offset;
        engine::tween::Scale(*coin, 1, 0.1f * s).OnComplete(Bind([coin, scattered, s] {
            if (coin) engine::tween::Move(*coin, scattered, 0.9f * s);
        }));
        // At speed 1, 5 coins come 0.1 s apart and take 0.5 s, while 20 coins come 0.05 s apart
        // and take 1 s.
        co_await engine::Seconds(amount < 10 ? s / (2.0 * amount) : double(s) / amount);
    }
    StartRoutine(Anim(coins, payment, addCoin, onComplete));
}

engine::Routine CoinAnim::Anim(std::vector<engine::Ref<engine::Node>> coins, std::shared_ptr<Payment> payment,
                               double addCoin, engine::Callback<> onComplete) {
    const float s = speed;
    const int n = int(coins.size());
    const long long total = std::max<long long>(0, std::llround(addCoin));
    // The division rounds down: 50 coins over 8 slots give a share of 6. If all 8 fly they show 48
    // and the closing Show adds 2; if only 6 fly they show 36 and it adds 14.
    const int share = n == 0 ? 0 : int(total / n);
    int flown = 0;
    for (const auto& coin : coins) {
        if (coin && coinTarget) {
            ++flown;
            // Stops a scatter move that is still running, which would compete with the flight to
            // the target.
            engine::Tween::KillAll(*coin);
            engine::tween::Move(*coin, coinTarget->Position(), 0.7f * s)
                .SetEase(easeType)
                .OnComplete(Bind([this, coin, payment, share] { Land(coin, payment, share); }));
        }
        co_await engine::Seconds(0.5 * s / std::max(1, n));
    }
    // At speed 1 the launches take 0.5 s in all and this wait 0.2 s, while one flight takes 0.7 s.
    // The leftover, the "+" and onComplete therefore come at about the time the first coin lands,
    // with later ones still in the air.
    co_await engine::Seconds(0.2 * s);
    Show(payment, std::max<long long>(0, total - (long long)share * flown));
    UpdateAddText(int(std::min<long long>(total, INT32_MAX)));
    onComplete();
}

void CoinAnim::Land(const engine::Ref<engine::Node>& coin, const std::shared_ptr<Payment>& payment,
                    int share) {
    if (coin) {
        coin->SetActive(false);
        if (coinHolder) coin->SetParent(&*coinHolder, true);
        coinsQueue.push_back(coin);
    }
    Show(payment, share);
}
