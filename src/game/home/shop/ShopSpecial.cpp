/*
 * Fills the shop's special page with rows for coin packs, boosters and background themes, and
 * keeps the theme rows in step with the player's record. Awake takes catalog data where none was
 * set, builds the rows and only then listens for OnChangeTheme. Booster rows are refreshed
 * separately, by UpdateShopHelper.
 */
#include "game/home/shop/ShopSpecial.h"

#include "engine/core/Content.h"
#include "game/player/GameManager.h"

namespace {

/// One row a datum, under `holder`, in order.
template <class Item, class Data>
void BuildRows(const engine::Template<Item>& recipe, const engine::Ref<engine::RectTransform>& holder,
               const std::vector<Data>& datas, std::vector<engine::Ref<Item>>& rows) {
    if (!recipe || !holder) return;
    for (const Data& data : datas) {
        Item& row = engine::Instantiate(recipe, &holder->GetNode());
        row.Init(data);
        row.GetNode().SetActive(true);
        rows.emplace_back(row);
    }
}

}  // namespace

void ShopSpecial::Awake() {
    Singleton::Awake();
    // A second copy of the page stops here, so it builds no rows and listens to nothing.
    if (Instance != this) return;
    const ShopCatalog& catalog = engine::Content<ShopCatalog>();
    if (shopIAPDatas.empty()) shopIAPDatas = catalog.coinPacks;
    if (shopHelperDatas.empty()) shopHelperDatas = catalog.boosters;
    if (!shopBGThemeDatas) shopBGThemeDatas = &engine::Content<ListBGThemeData>();
    Initialize();
    Listen(OnChangeTheme, &ShopSpecial::UpdateThemeShop);
}

// Each call appends to the row lists, so a second one would double the rows. shopBGThemeDatas is
// read without a test and must be set first, as Awake does.
void ShopSpecial::Initialize() {
    BuildRows(itemIAPPrefab, itemIAPHolder, shopIAPDatas, listIAPItems);
    BuildRows(helperItemPrefab, itemHelperHolder, shopHelperDatas, listHelperItems);
    BuildRows(themeItemPrefab, themeItemHolder, shopBGThemeDatas->allThemes, listThemeItems);
    UpdateThemeShop();
    if (layoutGroup) layoutGroup->Rebuild();
}

void ShopSpecial::UpdateShopHelper() {
    for (auto& row : listHelperItems) {
        if (row) row->UpdateStatus();
    }
}

void ShopSpecial::UpdateThemeShop() {
    if (!GameManager::Instance) return;
    const UserData& player = GameManager::Instance->userData;
    for (auto& row : listThemeItems) {
        if (!row) continue;
        // Selected is tested before owned, so that the theme in use shows as selected although it
        // is owned too.
        if (row->currentData.ID == player.currentBGThemeID) {
            row->SetSellected();
        } else if (player.HasBGTheme(row->currentData.ID)) {
            row->SetUnlock();
        } else {
            row->SetLock();
        }
    }
}
