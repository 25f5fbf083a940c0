#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

/// A day cell of another layout of the daily reward: "Day" and its number, claimed by a tap while it
/// is open. No screen uses it.
class RewardElementView : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class State { Claimed, UnClaimed, Lock };

    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Node> claimedMark;
    engine::Ref<engine::Node> lockMark;
    engine::Callback<int> OnClaim;  ///< With this cell's index.
    int index = 0;

    void Init(int cellIndex, int day, State state);
    virtual void SetState(State state);
    State GetState() const { return _state; }

    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    State _state = State::Lock;
};

/// The last day's cell, which also shows the new skin that it gives.
class ElementLastDay : public RewardElementView {
public:
    engine::Ref<engine::Node> newSkin;
    float duration = 0.25f;

    void SetState(State state) override;
};
