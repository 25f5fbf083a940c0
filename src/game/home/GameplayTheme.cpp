/*
 * Puts the current theme's picture on the world sprite, on waking and again at each theme change.
 */
#include "game/home/GameplayTheme.h"

#include "engine/core/Content.h"
#include "game/home/shop/ListBGThemeData.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/player/GameManager.h"

void GameplayTheme::Awake() {
    if (!allBGTheme) allBGTheme = &engine::Content<ListBGThemeData>();
    UpdateTheme();
    Listen(ShopSpecial::OnChangeTheme, &GameplayTheme::UpdateTheme);
}

void GameplayTheme::UpdateTheme() {
    // Without a manager there is no theme identity to look up, so the present sprite stays.
    if (!themeImage || !GameManager::Instance) return;
    themeImage->sprite =
        allBGTheme->GetThemeOrDefault(GameManager::Instance->userData.currentBGThemeID).theme;
}
