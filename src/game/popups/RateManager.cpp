/*
 * Runs the rating panel from slide-in to slide-out, along with the store review behind it. The
 * review is requested at the start, so that the top star can launch it without waiting; if that
 * fails, the store's web page opens. Stored flags decide whether `ShowPopupWithLevelCondition`
 * shows the panel again, while `ShowPopup` itself doesn't check them. Opening and closing share
 * `sequence1`, and each kills the other's animation before starting its own.
 */
#include "game/popups/RateManager.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdsManager.h"
#include "game/player/GameManager.h"
#include "game/popups/StoreReview.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace NQ::Rate {

bool RateManager::IsRated() {
    // Stored as the integer 0 or 1, so loading and saving must both keep to that type.
    return platform::Store().Load("RateManager_IsRated", 0) != 0;
}

void RateManager::SetRated(bool rated) {
    platform::Store().Save("RateManager_IsRated", rated ? 1 : 0);
}

bool RateManager::IsCallShowRate() {
    return platform::Store().Load("RateManager_IsCallShowRate", 0) != 0;
}

void RateManager::SetCallShowRate(bool called) {
    platform::Store().Save("RateManager_IsCallShowRate", called ? 1 : 0);
}

void RateManager::Start() {
    // A failure of this early request is silent. The handle is kept so that `LaunchReview` can
    // stop a request still under way.
    _initReview = StartRoutine(InitReview(false));
}

void RateManager::OnDestroy() {
    sequence1.Kill();
    sequence2.Kill();
}

bool RateManager::ShowPopupWithLevelCondition(int /*curLevel*/) {
    if (IsRated()) return false;
    ShowPopup();
    return true;
}

void RateManager::ShowPopup() {
    OnShowRate.Raise();
    if (objSubmitGray) objSubmitGray->SetActive(true);
    if (objSubmitGreen) objSubmitGreen->SetActive(false);
    for (const auto& star : starsOn) {
        if (star) star->SetActive(false);
    }
    // Lets `ShowFeedback` unfold again after the panel is reopened.
    showFB = false;
    _showing = true;
    if (canvas) canvas->SetEnabled(true);
    // Starts one panel height below its place: with 852 it slides from y = -852 up to 0.
    if (container) container->SetAnchoredPosition({0, -panelHeight});
    if (canvasGroup) canvasGroup->alpha = 0;

    // A closing still under way must not go on moving the same container.
    sequence1.Kill();
    engine::Sequence opening(*this);
    if (canvasGroup)
        opening.Append(engine::tween::Fade(*canvasGroup, 1, effectTime).SetEase(engine::Ease::Linear));
    if (container)
        opening.Join(
            engine::tween::AnchoredPosition(*container, {0, 0}, effectTime).SetEase(engine::Ease::Linear));
    opening.AppendCallback(Bind(&RateManager::OnOpened));
    sequence1 = opening;

    SetCallShowRate(true);
    // `OnClosed` turns the collapsible banner back on.
    if (AdsManager::Instance) AdsManager::Instance->ShowNormalBannerOnly();
}

void RateManager::OnOpened() {
    // Only now does the backdrop close the panel: a tap during the slide does nothing.
    if (btnBackdrop) Listen(btnBackdrop->onClick, &RateManager::HidePopup);
}

void RateManager::OnStarClick(int value) {
    if (objSubmitGreen) objSubmitGreen->SetActive(true);
    if (objSubmitGray) objSubmitGray->SetActive(false);
    for (int i = 0; i < int(starsOn.size()); ++i) {
        // Lights the chosen star and those before it: a value of 2 lights three.
        if (starsOn[i]) starsOn[i]->SetActive(i <= value);
    }
    // Values 0 to 3 unfold the feedback and leave the panel open; 4 is the top star.
    if (value < 4) {
        ShowFeedback();
    } else {
        RateAndReview();
        // Needed besides the close in `RateAndReview`, because a first close alone doesn't mark
        // the game as rated.
        SetRated(true);
    }
}

void RateManager::ShowFeedback() {
    // Another low star repaints the row but doesn't replay the unfolding.
    if (showFB) return;
    showFB = true;
    // Starts at nothing, to grow to full size while the star row moves up to `topPoint`.
    if (feedbackObj) feedbackObj->SetLocalScale(0);
    if (titleObject) titleObject->SetActive(false);
    sequence2.Kill();
    engine::Sequence unfolding(*this);
    if (starRow && topPoint)
        unfolding.Append(engine::tween::Move(starRow->GetNode(), topPoint->Position(), effectTime)
                             .SetEase(engine::Ease::Linear));
    if (feedbackObj)
        unfolding.Join(engine::tween::Scale(*feedbackObj, 1, effectTime).SetEase(engine::Ease::Linear));
    sequence2 = unfolding;
}

void RateManager::RateAndReview() {
    // The panel closes without waiting for the review. Closing disables the canvas, not the node,
    // and this routine belongs to the component.
    StartRoutine(LaunchReview());
    HidePopup();
}

void RateManager::HidePopup() {
    // A second call during the slide-out would otherwise count as another close and mark the game
    // as rated too soon.
    if (!_showing) return;
    _showing = false;
    // The first close stores "FirstRating"; the next one finds it, even in a later run, and sets
    // the rated flag.
    if (platform::Store().Load("FirstRating", false)) {
        SetRated(true);
    } else {
        platform::Store().Save("FirstRating", true);
    }
    OnHideRate.Raise();
    // `OnOpened` subscribes at each opening, so without this a reopened panel would hold the
    // listener twice.
    if (btnBackdrop) btnBackdrop->onClick.Unsubscribe(this);

    sequence1.Kill();
    if (canvasGroup) canvasGroup->alpha = 1;  // a close during the slide-in fades from full, as any other
    engine::Sequence closing(*this);
    if (container)
        closing.Append(engine::tween::AnchoredPosition(*container, {0, -panelHeight}, effectTime)
                           .SetEase(engine::Ease::Linear));
    if (canvasGroup)
        closing.Join(engine::tween::Fade(*canvasGroup, 0, effectTime).SetEase(engine::Ease::Linear));
    closing.AppendCallback(Bind(&RateManager::OnClosed));
    sequence1 = closing;
}

// Runs after the slide-out, so the interstitial doesn't cut into the animation.
void RateManager::OnClosed() {
    if (canvas) canvas->SetEnabled(false);
    if (AdsManager::Instance) AdsManager::Instance->EnableCollabsibleBanner(true);
    if (GameManager::Instance) GameManager::Instance->ShowInterAds("Rate_Close");
}

void RateManager::DirectlyOpen() {
    const platform::Platform& app = platform::Get();
    if (app.device) app.device->OpenUrl(app.settings.storeWebAddress + app.settings.identifier);
}

// `force` decides what a failed request does: nothing at the start, but the store's page once the
// player has picked the top star.
engine::Routine RateManager::InitReview(bool force) {
    auto request = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Request, request);
    if (request->error.empty()) {
        _playReviewInfo = true;
    } else if (force) {
        DirectlyOpen();
    }
}

engine::Routine RateManager::LaunchReview() {
    if (!_playReviewInfo) {
        // The early request failed or hasn't answered yet. It is stopped before a new one is made,
        // so that two don't run side by side.
        _initReview.Stop();
        co_await InitReview(true);
        if (!_playReviewInfo) co_return;  // the store's page is open instead
    }
    auto launch = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Launch, launch);
    _playReviewInfo = false;  // each piece of review information serves one launch
    // A failed launch also ends at the store's page, so the top star still leads somewhere.
    if (!launch->error.empty()) DirectlyOpen();
}

}  // namespace NQ::Rate
