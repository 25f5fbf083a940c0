#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/home/shop/ShopCatalog.h"

/// A coin pack in the shop. A priced pack grants its coins at once, with no payment: the price is a
/// label. An ad pack pays after a rewarded ad, `maxAds` times a day, counted in the store and shared
/// by every ad pack.
class ShopIAPItem : public engine::Component {
public:
    static constexpr char kAdsCountKey[] = "ShopIAPAdsCount";
    static constexpr char kLastDayKey[] = "LastDay";

    int maxAds = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> todayText;
    engine::Ref<engine::Node> adsBtn;
    engine::Ref<engine::Node> priceBtn;
    engine::Ref<engine::PopupOpener> rewardPopup;
    int adsCount = 0;  ///< Ad packs left today.
    ShopIAPData currentData;

    void Init(const ShopIAPData& data);
    void OnClick();

private:
    void OnAdWatched();
    void Grant();
    void ShowToday();
};
