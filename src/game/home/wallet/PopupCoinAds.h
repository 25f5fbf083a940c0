#pragma once

#include "engine/ui/Popup.h"

/// Says that a purchase lacked coins, and leads to the shop's coin packs.
class PopupCoinAds : public engine::Component {
public:
    engine::Ref<engine::Popup> popup;

    void GoToShop();
    void ClosePopup();
};
