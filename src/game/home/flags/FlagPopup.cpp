/*
 * Fills the picker with one cell per flag and keeps the highlight on the player's current one.
 */
#include "game/home/flags/FlagPopup.h"

#include "game/player/GameManager.h"

void FlagPopup::Awake() {
    Init();
    Listen(GameManager::OnFlagChange, &FlagPopup::UpdateItem);
}

void FlagPopup::Init() {
    // Old cells are destroyed first, so a repeated call rebuilds the grid instead of doubling it.
    for (auto& item : listItems) {
        if (item) item->GetNode().Destroy();
    }
    listItems.clear();
    if (!itemPrefab || !contentHolder) return;
    for (const AllFlagData::Flag& flag : AllFlagData::OrShipped(allFlags).allFlags) {
        FlagItem& item = engine::Instantiate(itemPrefab, &contentHolder->GetNode());
        item.Init(flag);
        item.GetNode().SetActive(true);
        listItems.emplace_back(item);
    }
    UpdateItem();
}

// If no cell has the player's ID, every frame goes off and `flagIcon` keeps its last picture.
void FlagPopup::UpdateItem() {
    if (!GameManager::Instance) return;
    const std::string& current = GameManager::Instance->userData.flagID;
    for (auto& item : listItems) {
        if (!item) continue;
        if (item->currentData.ID == current) {
            item->SetCurrent();
            if (flagIcon) flagIcon->sprite = item->currentData.flag;
        } else {
            item->SetNormal();
        }
    }
}
