/*
 * Drives the panel from star tap to result. A tap stores a zero-based star index and plays the
 * star animation, after which the rate button can be used. Rating then either turns to the
 * feedback step or asks for the store review and hides the panel. Two stored flags outlive the
 * panel: that showing was called for, and that the player is done with rating.
 */
#include "game/popups/PanelRating.h"

#include <cstdint>

#include "engine/ui/Image.h"
#include "game/popups/InAppReview.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"

bool PanelRating::IsCallShowRate() {
    return platform::Store().Load("PanelRating_IsCallShowRate", false);
}

void PanelRating::SetCallShowRate(bool called) {
    platform::Store().Save("PanelRating_IsCallShowRate", called);
}

bool PanelRating::IsRated() {
    return platform::Store().Load("PanelRating_IsRated", false);
}

void PanelRating::SetRated(bool rated) {
    platform::Store().Save("PanelRating_IsRated", rated);
}

void PanelRating::Awake() {
    for (int i = 0; i < int(_btnArray.size()); ++i) {
        // The index is captured by value, so each button keeps its own star.
        if (_btnArray[i]) Listen(_btnArray[i]->onClick, [this, i] { OnChooseStar(i); });
    }
    if (_btnRate) Listen(_btnRate->onClick, &PanelRating::RateAndHide);
    if (_btnLater) Listen(_btnLater->onClick, &PanelRating::Hide);
    // All three buttons count as a final answer and store the rated flag, unlike `_btnLater`,
    // which just hides the panel.
    for (const auto& button : {_btnNever, _btnNoThanks, _btnGiveFeedback}) {
        if (button) Listen(button->onClick, &PanelRating::Never);
    }
}

bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    // A level equal to the threshold passes. A lower one returns before the call is recorded.
    if (level < RemoteConfigControl::GetValue<std::int64_t>(EnumRemoteVarible::level_show_rate)) return false;
    return ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    // Recorded even if the game is already rated and nothing will show.
    SetCallShowRate(true);
    if (IsRated()) return false;
    if (isShowImmediate) Show();
    // True means that the panel is due; without `isShowImmediate`, the caller still has to show
    // it.
    return true;
}

void PanelRating::Show() {
    GetNode().SetActive(true);
    OnShow();
}

void PanelRating::OnShow() {
    // No index is at or below -1, so all stars turn silver.
    PaintStars(-1);
    // Stays disabled until a star has been chosen and its animation has run.
    if (_btnRate) _btnRate->interactable = false;
    if (_step1) _step1->SetActive(true);
    if (_step2) _step2->SetActive(false);
}

void PanelRating::Hide() {
    GetNode().SetActive(false);
}

void PanelRating::PaintStars(int lastGold) {
    for (int i = 0; i < int(_btnArray.size()); ++i) {
        if (!_btnArray[i]) continue;
        if (engine::Image* image = _btnArray[i]->GetNode().Get<engine::Image>())
            image->sprite = i <= lastGold ? _goldStar : _silverStar;
    }
}

void PanelRating::OnChooseStar(int star) {
    _rateCount = star;
    StartRoutine(ChooseRoutine());
}

void PanelRating::RateForUs(int rateCount) {
    _rateCount = rateCount;
    StartRoutine(RateRoutine(rateCount));
}

void PanelRating::RateAndHide() {
    // An index of 3 or less leaves the panel open at the feedback step, yet the rated flag is
    // stored all the same.
    StartRoutine(RateRoutine(_rateCount));
    SetRated(true);
}

void PanelRating::Never() {
    SetRated(true);
    Hide();
}

engine::Routine PanelRating::ChooseRoutine() {
    PaintStars(-1);
    // Lights the stars one by one: index 2 paints 0, 1 and 2, and takes 0.3 seconds.
    for (int i = 0; i <= _rateCount; ++i) {
        PaintStars(i);
        co_await engine::Seconds(0.1);
    }
    if (_btnRate) _btnRate->interactable = true;
    // Index 4 is the fifth star; it rates without a press of the rate button.
    if (_isForceRateWhenSelect5Star && _rateCount == 4) {
        StartRoutine(RateRoutine(4));
        SetRated(true);
    }
}

engine::Routine PanelRating::RateRoutine(int rateCount) {
    // Indices 0 to 3, one to four stars, go to feedback and not to the store.
    if (rateCount <= 3) {
        if (_step1) _step1->SetActive(false);
        if (_step2) _step2->SetActive(true);
        co_return;
    }
    if (InAppReview::Instance) InAppReview::Instance->StartRequestReview();
    // For index 4 this waits 0.9 seconds before the panel goes.
    co_await engine::Seconds(rateCount * 0.1 + 0.5);
    Hide();
}
