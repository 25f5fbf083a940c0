/*
 * Builds the object-theme rows of the shop and dresses them as selected, owned or locked by
 * comparing them with the player's record. Awake builds the rows once; OnChangeTheme then
 * refreshes the whole list, so a change made in one row also reaches the others.
 */
#include "game/home/shop/ShopObject.h"

#include "engine/core/Content.h"
#include "game/player/GameManager.h"

void ShopObject::Awake() {
    if (objectThemeDatas.empty()) objectThemeDatas = engine::Content<ShopCatalog>().objectThemes;
    Init();
    Listen(OnChangeTheme, &ShopObject::UpdateShop);
}

void ShopObject::Init() {
    if (!itemPrefab || !itemHolder) return;
    for (const ShopObjectData& data : objectThemeDatas) {
        ShopObjectItem& item = engine::Instantiate(itemPrefab, &itemHolder->GetNode());
        item.Init(data);
        item.GetNode().SetActive(true);
        listItems.emplace_back(item);
    }
    // Init has given each row its currentData by now, and the refresh compares by that ID.
    UpdateShop();
}

void ShopObject::UpdateShop() {
    if (!GameManager::Instance) return;
    const UserData& player = GameManager::Instance->userData;
    for (auto& item : listItems) {
        if (!item) continue;
        if (item->currentData.ID == player.currentObjectThemeID) {
            item->SetSellected();
        } else if (player.HasObjectTheme(item->currentData.ID)) {
            item->SetUnlock();
        } else {
            item->SetLock();
        }
    }
}
