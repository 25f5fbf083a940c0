#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/home/shop/ShopObjectItem.h"

/// The object-theme page of the shop: one row an offer, built once and refreshed on every change.
class ShopObject : public engine::Component {
public:
    /// After the selected object theme changed or one was bought.
    static inline engine::Event<> OnChangeTheme;

    engine::Template<ShopObjectItem> itemPrefab;
    engine::Ref<engine::RectTransform> itemHolder;
    std::vector<ShopObjectData> objectThemeDatas;  ///< Empty takes the shop's data.
    std::vector<engine::Ref<ShopObjectItem>> listItems;

    void Init();
    void UpdateShop();

private:
    void Awake() override;
};
