/*
 * Carries the game in progress between the player's record and the fields here. Awake loads it and
 * only then listens for points and unlocked levels; SaveGame writes the record's fields first and
 * then has the spawner write the box. Once NewGame has set `_thrownAway`, SaveGame and ResetLevel
 * do nothing, so later events in the scene can't bring the old game back.
 */
#include "game/box/GameController.h"

#include "game/box/SavedBox.h"
#include "game/box/Spawner.h"
#include "game/foundation/Counts.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

void GameController::Awake() {
    Singleton::Awake();
    // A second copy must not load the game again or listen to the same events.
    if (Instance != this) return;
    LoadGame();
    Listen(OnGetPoint, &GameController::UpdatePoint);
    Listen(OnUnlockLevel, &GameController::UpdateLevel);
    if (BackgroundMusic::Instance) BackgroundMusic::Instance->PlayIngame();
    if (GameManager::Instance) GameManager::Instance->ShowBanner();
}

void GameController::LoadGame() {
    if (!GameManager::Instance) return;
    UserData& record = GameManager::Instance->userData;
    // This comes before the reads: `record` is a reference, so the fields below are taken as
    // NewGame leaves them, and the spawner finds no saved box to restore.
    if (record.isGameFailed) Discard();
    canContinue = record.canContinue;
    currentLevel = record.currentLevel;
    point = record.currentPoint;
    totalCoin = record.ingameTotalCoin;
    // No one listens to the restored objects' levels yet, so restoring saves nothing.
    if (Spawner::Instance) Spawner::Instance->LoadGame();
    // Cleared and saved at once, so that the next load does not discard the game that starts here.
    record.isGameFailed = false;
    GameManager::Instance->QuickSave();
}

void GameController::UpdatePoint(int numPoint) {
    point = AddToCount(point, numPoint);
}

void GameController::CollectCoint(int coin) {
    totalCoin = AddToCount(totalCoin, coin);
}

void GameController::UpdateLevel(int level) {
    if (level <= currentLevel) return;
    currentLevel = level;
    // The object that raised this is not yet in the box, nor is its pair gone.
    SaveSoon();
}

void GameController::SaveProgress(int level) const {
    if (!GameManager::Instance) return;
    GameManager& manager = *GameManager::Instance;
    manager.SaveIngame(level, point, totalCoin, canContinue, manager.userData.secondChance);
}

void GameController::SaveGame() {
    if (_thrownAway) return;
    SaveProgress(currentLevel);
    if (Spawner::Instance) Spawner::Instance->SaveGame();
}

void GameController::SaveSoon() {
    // Several calls in one frame share the routine that is already waiting, so the game is saved
    // once.
    if (!_saveSoon.IsRunning()) _saveSoon = StartRoutine(SaveAtFrameEnd());
}

engine::Routine GameController::SaveAtFrameEnd() {
    co_await engine::EndOfFrame();
    SaveGame();
}

void GameController::ContinueLevel() {
    // Set before the save, which writes this field into the record.
    canContinue = false;
    SaveGame();
}

void GameController::Discard() {
    if (GameManager::Instance) GameManager::Instance->NewGame();
    SavedBox::Discard();
}

void GameController::NewGame() {
    Discard();
    _thrownAway = true;
}

void GameController::OnBackHome() {
    platform::Store().Save("FirstTrigger", true);  // from now on interstitials may show
    SaveGame();
}

void GameController::ResetLevel() {
    if (_thrownAway) return;
    currentLevel = 1;
    SavedBox::Delete();
    // Points, coins and `canContinue` are written as they stand; the reset changes the level
    // alone.
    SaveProgress(1);
}

void GameController::OnApplicationPause(bool) {
    SaveGame();
}
