#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/Singleton.h"
#include "game/home/shop/ListBGThemeData.h"
#include "game/home/shop/ShopBGThemeItem.h"
#include "game/home/shop/ShopCatalog.h"
#include "game/home/shop/ShopHelperItem.h"
#include "game/home/shop/ShopIAPItem.h"

/// The special page of the shop: coin packs, boosters and background themes, each built into rows
/// from the shop's data. It keeps what the coin-pack reward popup shows.
class ShopSpecial : public Velmora::Singleton<ShopSpecial> {
public:
    /// After a background theme was bought or selected.
    static inline engine::Event<> OnChangeTheme;

    int rewardCoin = 0;   ///< Of the last pack granted.
    int rewardChest = 0;  ///< Of the last pack granted.
    std::vector<ShopIAPData> shopIAPDatas;
    engine::Template<ShopIAPItem> itemIAPPrefab;
    engine::Ref<engine::RectTransform> itemIAPHolder;
    std::vector<ShopHelperData> shopHelperDatas;
    engine::Template<ShopHelperItem> helperItemPrefab;
    engine::Ref<engine::RectTransform> itemHelperHolder;
    const ListBGThemeData* shopBGThemeDatas = nullptr;  ///< Null takes the shipped list.
    engine::Template<ShopBGThemeItem> themeItemPrefab;
    engine::Ref<engine::RectTransform> themeItemHolder;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    std::vector<engine::Ref<ShopIAPItem>> listIAPItems;
    std::vector<engine::Ref<ShopHelperItem>> listHelperItems;
    std::vector<engine::Ref<ShopBGThemeItem>> listThemeItems;

    void Initialize();
    /// The owned counts of the booster rows.
    void UpdateShopHelper();
    void UpdateThemeShop();

private:
    void Awake() override;
};
