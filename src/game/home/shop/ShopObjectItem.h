#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/shop/ShopCatalog.h"

/// One object theme in the shop: bought with coins or a rewarded ad, then selected.
class ShopObjectItem : public engine::Component {
public:
    ShopObjectData currentData;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Node> sellectImage;
    engine::Ref<engine::Node> costGroup;
    engine::Ref<engine::Node> adsGroup;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Node> fillImage;  ///< The locked look.
    bool isBuyWithAds = false;
    bool isUnlocked = false;

    void Init(const ShopObjectData& data);
    void SetSellected();
    void SetUnlock();
    void SetLock();
    void OnClick();

private:
    void SetLook(bool unlocked, bool selected);
    void OnBoughtWithAd();
};
