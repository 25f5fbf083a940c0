#pragma once

#include "engine/ui/Text.h"
#include "game/foundation/PopupBase.h"
#include "game/foundation/fitting/IconResize.h"

class SpinDailyItem;

/// Shows the prize that the wheel stopped on; Skip takes it, the double takes twice as much after a
/// rewarded ad. One presentation pays once.
class SpinRewardPopup : public PopupBase {
public:
    engine::Ref<IconResize> iconImage;
    engine::Ref<engine::Text> valueText;
    engine::Ref<SpinDailyItem> currentItem;

    void GetReward(SpinDailyItem& item, const engine::Sprite& iconSprite, int value);
    void Skip();
    void ClaimX2();
};
