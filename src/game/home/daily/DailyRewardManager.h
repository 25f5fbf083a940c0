#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/foundation/PopupBase.h"
#include "game/home/daily/DailyRewardElement.h"

/// The daily-reward popup of the home screen: seven day cells, one claim a calendar day, in order.
/// It owns the rules and the saved progress ("LoginDayOrder", "LastClaim"). After the seventh claim
/// the week starts over: the order keeps growing and the open cell is its remainder by seven.
class DailyRewardManager : public PopupBase {
public:
    /// A cell was claimed.
    static inline engine::Event<> OnDailyClaim;
    static inline engine::Ref<DailyRewardManager> Instance;

    std::vector<RewardElementData> _listElementData;
    std::vector<engine::Ref<DailyRewardElement>> _listElementView;
    engine::Template<DailyRewardElement>
        _elementViewPreb;                      ///< Not used: the cells are laid out in the scene.
    engine::Ref<engine::Text> _countDownText;  ///< The time left until midnight.
    engine::RoutineHandle c_countdownView;
    bool canClaim = false;
    int currentDay = 0;  ///< Claims made so far.

    void OpenPopup() override;
    void ClosePopup() override;
    void Initialize();
    void UpdateAllView();
    void OnClaim();
    /// Records a claim after a rewarded ad, paying nothing itself.
    void OnDoubleClaim();
    /// Opens the popup when a claim is open.
    void OnClaimable();
    void SetCoolDownText(engine::Text& text) { _countDownText = text; }
    void UpdateCurrentDay() {}
    void OnItemClaim(int /*index*/) {}
    void OnRewardDailyAgain() {}
    engine::Routine IE_CountDown();

    /// The cell that the next claim takes.
    int CurrentCell() const;
    /// Whether a claim is open now, by the stored moment of the last one.
    static bool ClaimOpen();

private:
    void Awake() override;
    void RestartCountdown();
    void ReadProgress();
};
