/*
 * Adds the two exits of the pause popup, a fresh game and the way home. Both check and set the
 * same _leaving flag first, so one press wins and a later one on either button does nothing. Each
 * asks for an interstitial on the way and changes the scene last.
 */
#include "game/ingame/SettingPopupIngame.h"

#include "engine/ui/SceneTransition.h"
#include "game/box/GameController.h"
#include "game/player/GameManager.h"
#include "game/popups/RateManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"

void SettingPopupIngame::SetUp() {
    SettingPopup::SetUp();
    if (buttonHolder) buttonHolder->SetActive(true);
    EventTracking::Onclick_game_btn_Pause();
}

// The game is thrown away before the interstitial, so that neither the pause it brings nor quitting
// during it saves the old game again.
void SettingPopupIngame::Replay() {
    if (_leaving) return;
    _leaving = true;
    platform::Store().Delete("InGameData");
    if (GameController::Instance) GameController::Instance->NewGame();
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    EventTracking::OnClick_game_pause_replay();
    // A missing key loads as false, so the first replay enters here; the key is saved before the
    // popup is asked for, and later replays pass by while it stays stored.
    if (!platform::Store().Load("EndHomeTurtorial", false)) {
        platform::Store().Save("EndHomeTurtorial", true);
        if (NQ::Rate::RateManager::Instance) NQ::Rate::RateManager::Instance->ShowPopupWithLevelCondition(99);
    }
    if (sceneTransition) sceneTransition->ReloadScene();
}

void SettingPopupIngame::ReturnHome() {
    if (_leaving) return;
    _leaving = true;
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    if (GameController::Instance) GameController::Instance->OnBackHome();
    EventTracking::OnClick_game_pause_home();
    if (sceneTransition) sceneTransition->PerformTransition();
}
