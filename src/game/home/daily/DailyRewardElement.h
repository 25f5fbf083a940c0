#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/home/daily/RewardElementData.h"

class DailyRewardPopup;

/// One day cell of the daily reward. A tap on the cell that is open presents its reward; a tap on
/// tomorrow's cell claims it once a rewarded ad has paid, in that frame, and then presents it.
class DailyRewardElement : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Node> adsIcon;
    engine::Sprite normalFrame, sellectFrame;
    engine::Ref<engine::Node> fill;  ///< The claimed look.
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Node> icon;  ///< Where the coins fly from.
    engine::Ref<DailyRewardPopup> rewardPopup;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Text> countText;  ///< The countdown, in tomorrow's cell.
    bool canClaim = false;
    bool claimNextDay = false;
    RewardElementData currentData;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    virtual void InitializeElement(const RewardElementData& data);
    virtual void SetClaimed();
    virtual void SetCanClaim();
    virtual void SetNormal();
    /// Records the claim and pays the day.
    virtual void OnClaim();
    /// The same, with twice everything.
    virtual void OnDoubleClaim();
    void SetNextDay();
    /// Presents the reward: what a tap does once the cell is open.
    void Present();

private:
    /// A press in the reward popup.
    void Pay(int times);
    /// Records the claim and grants the day.
    void Claim(int times);
    /// The day's boosters and coins, `times` over.
    void Grant(int times);

    bool _claimedForAd = false;  ///< The ad has paid the plain claim of the popup now presented.
    void SetLook(bool selected, bool ads, bool filled, bool masked);
};
