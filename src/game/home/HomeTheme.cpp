/*
 * Shows the current theme's picture on the home image, from waking onwards.
 */
#include "game/home/HomeTheme.h"

#include "engine/core/Content.h"
#include "game/home/shop/ListBGThemeData.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/player/GameManager.h"

void HomeTheme::Awake() {
    // The list has to be settled before UpdateTheme, which uses it unchecked; one assigned
    // beforehand is kept.
    if (!allBGTheme) allBGTheme = &engine::Content<ListBGThemeData>();
    UpdateTheme();
    Listen(ShopSpecial::OnChangeTheme, &HomeTheme::UpdateTheme);
}

void HomeTheme::UpdateTheme() {
    if (!themeImage || !GameManager::Instance) return;
    themeImage->sprite =
        allBGTheme->GetThemeOrDefault(GameManager::Instance->userData.currentBGThemeID).theme;
}
