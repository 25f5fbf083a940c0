/*
 * Counts down on screen while offering three boosters as ways back into a failed game, each taken
 * from the stock or granted after an ad. Start launches the countdown, and the three buttons share
 * one path, Use, which differs only in the row of member pointers it is given. Running out and
 * reviving each raise their own GameController event and then go through ClosePopup. Its _closed
 * flag is what lets only the first of these outcomes count.
 */
#include "game/ingame/RevivePopup.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/box/GameController.h"
#include "game/box/boosters/HelperItemUI.h"
#include "game/box/boosters/HelperManager.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"

/// One way back into the game; the three differ only in the booster.
struct RevivePopup::Revive {
    // A pointer to a member and not to a value: Use applies it to the current manager's data, so
    // it reads the count as it is at the press.
    int UserData::*stock;
    void (HelperManager::*useStored)();
    void (HelperManager::*grant)(int);
    const char* placement;
    void (*click)();
};

const RevivePopup::Revive RevivePopup::kBomb{&UserData::bombCount, &HelperManager::GetBomb,
                                             &HelperManager::AddBomb, "GetReviveBomb",
                                             &EventTracking::Onclick_game_SecondChange_bomb};
const RevivePopup::Revive RevivePopup::kEgg{&UserData::colorfullObjCount, &HelperManager::GetColorfullObj,
                                            &HelperManager::AddEgg, "GetReviveEgg",
                                            &EventTracking::Onclick_game_SecondChange_rainbow};
const RevivePopup::Revive RevivePopup::kDice{&UserData::randomDestroyCount, &HelperManager::GetRandomDestroy,
                                             &HelperManager::AddDice, "GetReviveDice",
                                             &EventTracking::Onclick_game_SecondChange_destroy};

void RevivePopup::Start() {
    // Started before the manager is looked up, so that without one the counts stay unset but the
    // game still ends in time.
    StartRoutine(CountDown());
    if (!GameManager::Instance) return;
    const UserData& data = GameManager::Instance->userData;
    if (bombUI) bombUI->SetCount(data.bombCount);
    if (eggUI) eggUI->SetCount(data.colorfullObjCount);
    if (diceUI) diceUI->SetCount(data.randomDestroyCount);
}

// Game time stands still while a full-screen ad pauses the app, and so does the count.
engine::Routine RevivePopup::CountDown() {
    // Zero gets its own second: with reviveTime at 5 the loop shows 5, 4, 3, 2, 1 and 0, so the
    // end comes about six seconds after the start.
    for (int left = reviveTime; left >= 0; --left) {
        ShowCount(left);
        co_await engine::Seconds(1);
    }
    OnGameOver();
}

void RevivePopup::ShowCount(int left) {
    if (countText) {
        countText->SetText(std::to_string(left));
        engine::Node& number = countText->GetNode();
        // The jump has to come before the tween, which starts from the scale it finds; from 1 to 1
        // nothing would move.
        number.SetLocalScale(textScale);
        engine::tween::Scale(number, 1, duration);
    }
    Sfx::Play("sfx_countdown_loop");
}

void RevivePopup::OnGameOver() {
    if (_closed) return;
    // Raised before ClosePopup, which sets _closed and also stops the countdown routine that may
    // be making this call.
    GameController::OnGameOver.Raise();
    ClosePopup();
}

void RevivePopup::ClosePopup() {
    if (_closed) return;
    _closed = true;
    StopAllRoutines();
    if (popup) popup->Close();
}

void RevivePopup::GetBomb() {
    Use(kBomb);
}

void RevivePopup::GetEgg() {
    Use(kEgg);
}

void RevivePopup::GetDice() {
    Use(kDice);
}

void RevivePopup::Use(const Revive& revive) {
    GameManager* manager = GameManager::Instance.Get();
    if (_closed || !manager) return;
    if (manager->userData.*revive.stock > 0) {
        // The game is reopened before the booster acts, and listeners hear of the revive only
        // after both.
        Reopen();
        if (HelperManager::Instance) (HelperManager::Instance.Get()->*revive.useStored)();
        Revived();
    } else {
        // The rows are static, so this pointer stays valid however long the ad runs.
        const Revive* chosen = &revive;
        // A reward that comes after the countdown has run out finds the popup closed and is dropped.
        manager->ShowRewardAds(Bind([this, chosen] {
                                   if (_closed) return;
                                   Reopen();
                                   if (HelperManager::Instance)
                                       (HelperManager::Instance.Get()->*chosen->grant)(1);
                                   Revived();
                               }),
                               {}, revive.placement);
    }
    // Counts the press on both paths, whether or not an ad ends in a reward.
    revive.click();
}

void RevivePopup::Reopen() {
    // The failed game scores nothing; the revive reopens it, so what its booster takes out pays.
    if (GameController::Instance) GameController::Instance->isGameOver = false;
}

void RevivePopup::Revived() {
    GameController::OnRevive.Raise();
    ClosePopup();
}
