#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "game/home/wheel/SpinDailyItem.h"

/// The prize wheel: it picks a slot by weight, then turns its own node through several whole turns
/// along a randomly chosen ease and comes to rest with that slot under the pointer, at the top.
/// Slot i stands under the pointer when the wheel's angle is i times `anglePerItem`.
class DailySpin : public engine::Component {
public:
    engine::Callback<> OnSpinDone;
    float speed = 2;                                ///< Of the spin's clock against scaled time.
    float minTime = 2;                              ///< Base length of a spin, in clock units.
    std::vector<engine::Ref<SpinDailyItem>> prize;  ///< In wheel order.
    engine::Ref<engine::Node> sellectFrame;         ///< Over the won slot.
    bool isSpinning = false;
    std::vector<engine::Ease> animationCurves;
    float anglePerItem = 0;
    int randomTime = 0;  ///< Whole extra turns of this spin.
    int itemNumber = 0;  ///< The slot won by this or the last spin.

    /// Does nothing while a spin runs or a prize is still owed.
    void DoDailySpin();
    int GetRandomItemIndex() const;
    engine::Routine SpinTheWheel(float time, float maxAngle);
    void UpdatePrice();
    void TestRandom() { itemNumber = GetRandomItemIndex(); }
    bool IsSpinning() const { return isSpinning; }
    void SetIsSpinning(bool spinning) { isSpinning = spinning; }
    /// A prize that was spun for and not yet paid.
    bool HasUnclaimedPrize() const;

private:
    void Awake() override;
    void OnEnable() override;
};
