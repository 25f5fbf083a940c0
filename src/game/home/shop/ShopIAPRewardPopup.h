#pragma once

#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"

/// Shows what the last coin pack granted; made for each opening.
class ShopIAPRewardPopup : public engine::Component {
public:
    engine::Ref<engine::Node> coinItem;
    engine::Ref<engine::Node> chestItem;  ///< Shown only for a pack with chests.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> chestText;
    engine::Ref<engine::Popup> popup;

    void ClosePopup();

private:
    void Awake() override;
};
