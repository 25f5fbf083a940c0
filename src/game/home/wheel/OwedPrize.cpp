/*
 * Keeps one unpaid prize under a single key of the save store. SpinDailyItem saves, deletes and
 * grants it during a run; PayLeftOver settles a record that outlived its run.
 */
#include "game/home/wheel/OwedPrize.h"

#include "engine/core/Log.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

namespace {

constexpr char kOwedKey[] = "SpinPrizeOwed";

}  // namespace

void OwedPrize::Save(WheelData::Type type, int count) {
    platform::Record prize;
    prize.Write("type", int(type));
    prize.Write("count", count);
    platform::Store().Save(kOwedKey, prize);
}

void OwedPrize::Delete() {
    platform::Store().Delete(kOwedKey);
}

void OwedPrize::Grant(WheelData::Type type, int count) {
    // The number of the type indexes the table below, so BOMB and RAINBOW must also keep their
    // places between these two.
    static_assert(int(WheelData::Type::COIN) == 0 && int(WheelData::Type::DICE) == 3);
    // In the order of `WheelData::Type`.
    static constexpr void (GameManager::*kGrant[])(int) = {&GameManager::AddCoin, &GameManager::AddBomb,
                                                           &GameManager::AddRainbow, &GameManager::AddDice};
    if (GameManager::Instance) (GameManager::Instance.Get()->*kGrant[int(type)])(count);
}

void OwedPrize::PayLeftOver() {
    platform::SaveStore& store = platform::Store();
    // Without a GameManager the record stays stored, so a later call can still pay it.
    if (!store.HasKey(kOwedKey) || !GameManager::Instance) return;
    const auto prize = store.Load<platform::Record>(kOwedKey);
    int type = -1, count = 0;
    // A stored type must fit the table in Grant: 3 is paid, while 4 or the default -1 is dropped.
    if (prize.Read("type", type) && prize.Read("count", count) && type >= int(WheelData::Type::COIN) &&
        type <= int(WheelData::Type::DICE) && count > 0) {
        engine::Log::Info("The wheel's prize of the last run is paid now");
        Grant(WheelData::Type(type), count);
    } else {
        engine::Log::Warning("The wheel's owed prize can't be read; it is dropped");
    }
    // Runs for an unreadable record too, which would otherwise come back at each start.
    Delete();
}
