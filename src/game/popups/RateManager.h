#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace NQ::Rate {

/// The five-star panel that asks for a rating. The top star goes to the store's review, a lower one
/// unfolds a feedback view. Closing it twice, or the top star once, ends the asking for good.
class RateManager : public Velmora::Singleton<RateManager> {
public:
    static inline engine::Event<> OnShowRate;
    static inline engine::Event<> OnHideRate;

    std::vector<engine::Ref<engine::Node>> starsOn;  ///< The lit star, in star order.
    engine::Ref<engine::RectTransform> starRow;
    engine::Ref<engine::Node> feedbackObj;
    engine::Ref<engine::Node> titleObject;
    engine::Ref<engine::RectTransform> container;  ///< What slides.
    engine::Ref<engine::Node> topPoint;            ///< Where the stars go when the feedback unfolds.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnBackdrop;
    engine::Ref<engine::Node> objSubmitGray, objSubmitGreen;
    float effectTime = 0.2f;
    engine::Tween sequence1;  ///< Opening or closing.
    engine::Tween sequence2;  ///< The feedback view.
    bool showFB = false;
    float panelHeight = 852;
    bool _playReviewInfo = false;  ///< The store has handed out a review in advance.

    /// Stored under "RateManager_IsRated" and "RateManager_IsCallShowRate".
    static bool IsRated();
    static void SetRated(bool rated);
    static bool IsCallShowRate();
    static void SetCallShowRate(bool called);

    /// Shows the panel unless the game is rated; `curLevel` is not used.
    bool ShowPopupWithLevelCondition(int curLevel);
    void ShowPopup();
    /// Star 0 to 4.
    void OnStarClick(int value);
    void ShowFeedback();
    void RateAndReview();
    void HidePopup();
    void DirectlyOpen();
    bool IsShowing() const { return _showing; }

private:
    void Start() override;
    void OnDestroy() override;
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();
    void OnOpened();
    void OnClosed();

    engine::RoutineHandle _initReview;
    bool _showing = false;
};

}  // namespace NQ::Rate
