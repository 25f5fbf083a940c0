#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/wheel/WheelData.h"

class SpinRewardPopup;

/// One slot of the prize wheel and its prize. A prize that was spun for is owed, in the save store too,
/// until it is claimed; one still owed when the scene ends is paid then.
class SpinDailyItem : public engine::Component {
public:
    using Type = WheelData::Type;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<SpinRewardPopup> rewardPopup;
    Type type = Type::COIN;
    int index = 0;
    int count = 0;
    engine::Sprite frame;
    float rate = 0.1f;
    bool owed = false;  ///< Won and not yet paid.

    virtual void Initialize();
    /// The wheel has picked this slot: the prize is the player's from this frame on.
    void Owe();
    /// The wheel has stopped here.
    virtual void OnCollect();
    void DelayReward();
    void Claim();
    void ClaimX2();

private:
    void Awake() override;
    void OnDestroy() override;
    void Pay(int times);
};
