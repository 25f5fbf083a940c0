#include "game/home/daily/RewardElementView.h"

#include "engine/tween/Tweens.h"

void RewardElementView::Init(int cellIndex, int day, State state) {
    index = cellIndex;
    if (dayText) dayText->SetText("Day " + std::to_string(day));
    SetState(state);
}

void RewardElementView::SetState(State state) {
    _state = state;
    if (claimedMark) claimedMark->SetActive(state == State::Claimed);
    if (lockMark) lockMark->SetActive(state == State::Lock);
}

void RewardElementView::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    if (_state != State::UnClaimed) return;
    OnClaim(index);
}

void ElementLastDay::SetState(State state) {
    RewardElementView::SetState(state);
    // The skin stands out while it can still be won, and goes once it has been.
    if (newSkin) engine::tween::Scale(*newSkin, state == State::Claimed ? 0.f : 0.45f, duration);
}
