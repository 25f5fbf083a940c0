/*
 * Shows one flag and asks the game manager to switch to it when tapped.
 */
#include "game/home/flags/FlagItem.h"

#include "game/player/GameManager.h"

void FlagItem::Init(const AllFlagData::Flag& data) {
    currentData = data;
    if (flagImage) flagImage->sprite = data.flag;
}

void FlagItem::OnClick() {
    if (!GameManager::Instance) return;
    if (GameManager::Instance->userData.flagID == currentData.ID) return;
    // The frame is not touched here: `FlagPopup` moves it when `OnFlagChange` is raised.
    GameManager::Instance->ChangeFlag(currentData.ID);
}

void FlagItem::SetCurrent() {
    if (activeFrame) activeFrame->SetActive(true);
}

void FlagItem::SetNormal() {
    if (activeFrame) activeFrame->SetActive(false);
}
