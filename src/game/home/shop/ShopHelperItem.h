#pragma once

#include "engine/ui/Text.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/home/shop/ShopCatalog.h"

/// A booster in the shop, bought with coins or a rewarded ad, with the count the player owns.
class ShopHelperItem : public engine::Component {
public:
    engine::Ref<IconResize> icon;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> ownedText;
    engine::Ref<engine::Node> adsBtn, priceBtn;
    ShopHelperData currentData;

    void Init(const ShopHelperData& data);
    void UpdateStatus();
    void OnBuyWithCoin();
    void OnBuyWithAds();
    void GetItem();

    /// The player's count of the offer's booster.
    int Owned() const;
};
