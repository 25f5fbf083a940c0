#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/shop/ListBGThemeData.h"

/// A background theme in the shop. Buying it does not select it; a press on the owned row does.
class ShopBGThemeItem : public engine::Component {
public:
    ShopBGThemeData currentData;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> themeImage;  ///< Drawn in grey while the theme is locked.
    engine::Ref<engine::Node> priceBtn, adsBtn, sellectFrame;

    void Init(const ShopBGThemeData& data);
    void SetSellected();
    void SetUnlock();
    void SetLock();
    void OnBuyWithCoin();
    void OnBuyWithAds();
    /// Only for an owned theme.
    void SellectTheme();

private:
    void SetLook(bool locked, bool selected);
    void OnBoughtWithAd();
};
