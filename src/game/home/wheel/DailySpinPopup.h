#pragma once

#include "engine/ui/SpriteSwapper.h"
#include "engine/ui/Text.h"
#include "game/foundation/PopupBase.h"
#include "game/home/wheel/DailySpin.h"

/// The prize wheel's popup: a free spin every `hourToFree` hours, counted from the stored moment of
/// the last one ("LastSpin"), and any number of spins for a rewarded ad meanwhile.
class DailySpinPopup : public PopupBase {
public:
    static constexpr char kLastSpinKey[] = "LastSpin";

    int hourToFree = 2;
    engine::Ref<DailySpin> spin;
    engine::Ref<engine::Text> spinText;   ///< "FREE SPIN" or "SPIN".
    engine::Ref<engine::Text> countText;  ///< The time to the next free spin.
    engine::Ref<engine::Node> adsIcon;
    engine::Ref<engine::RectTransform> closeBtn;
    engine::Ref<engine::SpriteSwapper> dailyBtn;  ///< The enabled look is the free one.
    float delay = 2;                              ///< From the opening to the close button's showing.
    int timeLeft = 0;
    bool isFree = true;
    engine::RoutineHandle timeCoro;

    void OpenPopup() override;
    void ClosePopup() override;
    void Spin();
    void CheckCanSpin();
    void OnFreeSpin();
    void OnAdsSpin();
    void DelayCloseBtn();
    engine::Routine TimeCounter();
    void UpdateCountdownText(float time);

private:
    void Start() override;
    void OnEnable() override;
    engine::Routine ReadAhead();
    void ShowFree();
    void OnAdWatched();
    bool Busy() const;
};
