/*
 * Runs three boosters through one path, with a constant `Booster` record for what differs between
 * them. `Use` spends one from the stock and applies it, or asks for an ad when the stock is empty.
 * `Grant` adds to the stock and then calls `Use`, so a reward passes the same checks as a press of
 * the button. The stock itself lives in the `userData` of `GameManager`, and the badges are filled
 * from there.
 */
#include "game/box/boosters/HelperManager.h"

#include "game/box/Spawner.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

/// What tells the three boosters apart; the rules they share are in `Use` and `Grant`.
struct HelperManager::Booster {
    // For reading only; changes go through `change`, a method of `GameManager`.
    int UserData::*stock;
    void (GameManager::*change)(int);
    engine::Ref<HelperItemUI> HelperManager::*badge;
    const char* placement;
    /// The bomb and the rainbow take the held object's place; the dice leaves it alone.
    bool replacesHeld;
    // The count matters to the dice alone; the other two ignore it.
    void (*apply)(Spawner& spawner, int destroyCount);
    void (*click)();
};

const HelperManager::Booster HelperManager::kBomb{&UserData::bombCount,
                                                  &GameManager::AddBomb,
                                                  &HelperManager::bombUI,
                                                  "GetBomb",
                                                  true,
                                                  [](Spawner& spawner, int) { spawner.DropBomb(); },
                                                  &EventTracking::Onclick_game_item_bomb};

const HelperManager::Booster HelperManager::kRainbow{
    &UserData::colorfullObjCount,
    &GameManager::AddRainbow,
    &HelperManager::colorfullUI,
    "GetRainbow",
    true,
    [](Spawner& spawner, int) { spawner.DropColorfullObj(); },
    &EventTracking::Onclick_game_item_rainbow};

const HelperManager::Booster HelperManager::kDice{
    &UserData::randomDestroyCount,
    &GameManager::AddDice,
    &HelperManager::randomDestroyUI,
    "GetDice",
    false,
    [](Spawner& spawner, int destroyCount) { spawner.DestroyRandom(destroyCount); },
    &EventTracking::Onclick_game_item_detroy};

void HelperManager::Start() {
    ShowStocks();
}

void HelperManager::ShowStocks() {
    ShowStock(kBomb);
    ShowStock(kRainbow);
    ShowStock(kDice);
}

void HelperManager::GetBomb() {
    Use(kBomb);
}

void HelperManager::GetColorfullObj() {
    Use(kRainbow);
}

void HelperManager::GetRandomDestroy() {
    Use(kDice);
}

void HelperManager::AddBomb(int count) {
    Grant(kBomb, count);
}

void HelperManager::AddEgg(int count) {
    Grant(kRainbow, count);
}

void HelperManager::AddDice(int count) {
    Grant(kDice, count);
}

void HelperManager::Use(const Booster& booster) {
    Spawner* spawner = Spawner::Instance.Get();
    // A second booster object would throw the first away.
    if (booster.replacesHeld && spawner && spawner->IsUsingItem()) return;
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;

    if (manager->userData.*booster.stock <= 0) {
        // The records are static, so this pointer still holds when the reward arrives, however
        // long the ad runs.
        const Booster* granted = &booster;
        manager->ShowRewardAds(Bind([this, granted] { Grant(*granted, 1); }), {}, booster.placement);
    } else if (spawner && (!booster.replacesHeld || spawner->CanPlaceItem())) {
        // Only a booster that is really placed leaves the stock.
        ChangeStock(booster, -1);
        booster.apply(*spawner, destroyCount);
    }
    // Reached also when an ad was asked for or the booster could not be placed, but not after the
    // early returns above.
    booster.click();
}

// After an ad the stock goes from 0 to 1 and, in `Use`, back to 0. If `Use` cannot place the
// booster, what was granted stays in the stock.
void HelperManager::Grant(const Booster& booster, int count) {
    ChangeStock(booster, count);
    Use(booster);
}

void HelperManager::ChangeStock(const Booster& booster, int count) {
    if (GameManager::Instance) (GameManager::Instance.Get()->*booster.change)(count);
    // Comes after the change, because the badge reads the stock afresh.
    ShowStock(booster);
}

void HelperManager::ShowStock(const Booster& booster) {
    const engine::Ref<HelperItemUI>& badge = this->*booster.badge;
    if (badge && GameManager::Instance) badge->SetCount(GameManager::Instance->userData.*booster.stock);
}
