/*
 * Shows the running score and decides what a failed box leads to. It reacts to the events of
 * `GameController`: points refresh the counter from the controller's total, and a fail either
 * spends the second chance on the revive popup or raises `OnGameOver`.
 */
#include "game/box/display/UIController.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/box/GameController.h"
#include "game/box/display/NumberCounter.h"
#include "game/player/GameManager.h"

void UIController::Awake() {
    Listen(GameController::OnGetPoint, &UIController::UpdatePoint);
    Listen(GameController::OnFail, &UIController::OnFail);
    Listen(GameController::OnMerge, &UIController::OnMerge);
}

void UIController::Start() {
    if (_pointText) _pointText->SetText("0");
    // The argument is ignored and the controller's total is read, so 0 here still shows a score
    // that is already there.
    UpdatePoint(0);
}

void UIController::UpdatePoint(int) {
    // The controller has added the points already: it subscribed first.
    if (_numberCounter && GameController::Instance) _numberCounter->SetValue(GameController::Instance->point);
}

void UIController::OnFail() {
    GameManager* manager = GameManager::Instance.Get();
    if (manager && manager->userData.secondChance && revivePopup) {
        // Spent and saved before the popup opens, so that a restart can't bring it back.
        manager->userData.secondChance = false;
        manager->QuickSave();
        revivePopup();
        if (GameController::Instance) GameController::Instance->SaveGame();
        return;
    }
    GameController::OnGameOver.Raise();
}

void UIController::OnReplay() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}
