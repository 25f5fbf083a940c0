/*
 * Clears the first-open flag and saves it before the popup closes.
 */
#include "game/popups/PrivacyPopup.h"

#include "game/player/GameManager.h"

void PrivacyPopup::OnAcceptPrivacy() {
    GameManager::Instance->userData.isFirstTimeOpen = false;
    GameManager::Instance->QuickSave();
    ClosePopup();
}
