/*
 * Gathers merges into a series and pays it as one sum. `Count` restarts the window and adds
 * points, `Update` runs the window down, and `ResetCounter` raises `OnGetPoint` and clears the
 * series, at the window's end or earlier through `Settle`. Labels are separate nodes that destroy
 * themselves, while the bonus line is one text that is faded in and out.
 */
#include "game/box/display/ComboCounter.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/box/GameController.h"

namespace {

constexpr double kLabelLife = 2;
constexpr float kBonusPop = 1.2f;
constexpr float kHideDelay = 0.5f;
constexpr float kHideTime = 1;
/// The series from which on the last label shows its count.
constexpr int kCountedLabelFrom = 5;

}  // namespace

void ComboCounter::Start() {
    _comboCounter = _stackPoint = _stackLevel = 0;
    _timeCounter = 0;
    _isCounting = false;
    if (comboPointText) comboPointText->color.a = 0;
}

void ComboCounter::Count(engine::Vec2 position, int level) {
    // Merges in a failed box score nothing, so they make no series either.
    if (GameController::Instance && GameController::Instance->isGameOver) return;
    const int previous = _comboCounter++;
    _timeCounter = _maxTime;
    if (previous == 0) return;  // the first merge only opens the window

    _lastPosition = position;
    _stackLevel += level;
    // Merges to levels 2, 3 and 4 in one window: the first adds nothing, the second brings the
    // points to 6, the third to 14. The line then reads 3 * 14 = 42, the same product that
    // `ResetCounter` pays.
    _stackPoint += 2 * level;
    ShowLabel(_comboCounter, position);

    if (!comboPointText) return;
    // True from the second merge until the payment, so the line is placed and faded in once per
    // series; later merges only change its text and pop it.
    if (!_isCounting) {
        _isCounting = true;
        if (bonusPlace) comboPointText->GetNode().SetPosition(bonusPlace->Position());
        // The last series' line may still be waiting to fade out.
        _fadeTween.Kill();
        _fadeTween = engine::tween::Fade(*comboPointText, 1, _duration);
    }
    comboPointText->SetText("Combo +" + std::to_string(_stackPoint * _comboCounter));
    comboPointText->GetNode().SetLocalScale(kBonusPop);
    engine::tween::Scale(comboPointText->GetNode(), 1, _duration);
}

void ComboCounter::CountBombo(int combo, engine::Vec2 position) {
    ShowLabel(combo, position);
}

void ComboCounter::ShowLabel(int combo, engine::Vec2 position) {
    if (comboTexts.empty() || combo < 2) return;
    // With four templates, combos 2, 3 and 4 take indices 0, 1 and 2, and 5 upwards the last one.
    // With only two, the size test sends 4 to the last one already, which keeps the index in
    // range.
    const bool counted = combo >= kCountedLabelFrom || combo - 2 >= std::ssize(comboTexts);
    const auto& recipe = counted ? comboTexts.back() : comboTexts[combo - 2];
    ComboText& label = engine::Instantiate(recipe, holder.Get());
    if (counted) label.Open(combo);
    // Must come before the activation: `ComboText::OnEnable` starts its rise from the position the
    // node has at that moment.
    label.GetNode().SetPosition(position);
    label.GetNode().SetActive(true);
    label.GetNode().Destroy(kLabelLife);
}

void ComboCounter::Settle() {
    if (_timeCounter > 0) ResetCounter();
}

void ComboCounter::Update() {
    if (_timeCounter <= 0) return;
    _timeCounter -= engine::Time::DeltaTime();
    if (_timeCounter <= 0) ResetCounter();
}

void ComboCounter::ResetCounter() {
    // A lone merge has added no points and shown no line, so only the counter and the window need
    // clearing.
    if (_comboCounter > 1) {
        GameController::OnGetPoint.Raise(_comboCounter * _stackPoint);
        _stackLevel = _stackPoint = 0;
        _isCounting = false;
        if (comboPointText)
            _fadeTween = engine::tween::Fade(*comboPointText, 0, kHideTime).SetDelay(kHideDelay);
    }
    _comboCounter = 0;
    _timeCounter = 0;
}
