#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
}

/// An alternative rating panel in two steps: stars, then feedback for a low rating. Nothing opens it.
class PanelRating : public engine::Component {
public:
    bool _isForceRateWhenSelect5Star = true;
    engine::Ref<engine::Node> _step1, _step2;
    std::vector<engine::Ref<engine::Button>> _btnArray;  ///< The stars, in order.
    engine::Sprite _goldStar, _silverStar;
    engine::Ref<engine::Button> _btnRate, _btnLater, _btnNever, _btnNoThanks, _btnGiveFeedback;
    int _rateCount = 0;

    /// Stored under "PanelRating_IsCallShowRate" and "PanelRating_IsRated".
    static bool IsCallShowRate();
    static void SetCallShowRate(bool called);
    static bool IsRated();
    static void SetRated(bool rated);

    /// From the remote value "level_show_rate" on.
    bool ShowIfSatisfiedCondition(int level, bool isShowImmediate);
    bool ShowIfSatisfiedCondition(bool isShowImmediate);
    void Show();
    void Hide();
    void OnChooseStar(int star);
    void RateForUs(int rateCount);

private:
    void Awake() override;
    void OnShow();
    void PaintStars(int lastGold);
    void RateAndHide();
    void Never();
    engine::Routine ChooseRoutine();
    engine::Routine RateRoutine(int rateCount);
};
