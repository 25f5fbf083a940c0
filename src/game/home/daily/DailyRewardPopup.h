#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PopupBase.h"

class DailyRewardElement;

/// Presents one day's reward and takes it, plainly or doubled after a rewarded ad. One presentation
/// pays at most once.
class DailyRewardPopup : public PopupBase {
public:
    engine::Ref<engine::Node> coinIcon, day3Icon, day5Icon, day7Icon, titleFrame;
    engine::Ref<engine::Image> frame;
    engine::Sprite normalFrame, day7Frame;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<DailyRewardElement> currentItem;

    void GetReward(DailyRewardElement& item);
    void OpenPopup() override;
    /// The plain claim.
    void Skip();
    /// The doubled claim, after a rewarded ad.
    void ClaimX2();

private:
    /// Hands the claim to the cell unless this presentation has paid already.
    DailyRewardElement* TakeItem();
};
