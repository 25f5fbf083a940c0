#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/box/display/ComboText.h"
#include "game/foundation/Singleton.h"

/// Rewards quick series of merges. Each merge restarts a window; when it runs out, a series of two
/// or more is paid a bonus.
class ComboCounter : public Velmora::Singleton<ComboCounter> {
public:
    float _maxTime = 3;  ///< Seconds of the window.
    /// Inactive labels for the second, third and fourth merge; the last one is for all later merges.
    std::vector<engine::Template<ComboText>> comboTexts;
    engine::Ref<engine::Node> holder;
    engine::Ref<engine::Text> comboPointText;  ///< The bonus line.
    /// Where the bonus line stands in the world: high in the glass, under the held object and above
    /// the pile. Without it the line stays where the screen put it.
    engine::Ref<engine::Node> bonusPlace;
    float _duration = 0.25f;

    /// A merge has made an object of that level there.
    void Count(engine::Vec2 position, int level);
    /// Pays the open series now, as its window would at its end.
    void Settle();
    /// Shows the label of a combo of that size without counting anything.
    void CountBombo(int combo, engine::Vec2 position);

    int ComboCount() const { return _comboCounter; }
    int StackPoint() const { return _stackPoint; }
    bool IsCounting() const { return _isCounting; }

private:
    void Start() override;
    void Update() override;

    void ResetCounter();
    /// A label for a series of that size: one of the first templates, or the last one with its count.
    void ShowLabel(int combo, engine::Vec2 position);

    int _comboCounter = 0;
    int _stackPoint = 0;
    int _stackLevel = 0;
    float _timeCounter = 0;    ///< Seconds left; 0 while no window is open.
    engine::Tween _fadeTween;  ///< The bonus line's last fade, which a new one replaces.
    bool _isCounting = false;
    engine::Vec2 _lastPosition{0};
};
