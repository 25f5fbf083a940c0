#include "game/home/wheel/DailySpinPopup.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GameTool.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"
#include "game/services/EventTracking.h"
#include "game/services/FirebaseManager.h"
#include "platform/Platform.h"

namespace {

/// Home's own first frames read their pictures first.
constexpr double kReadAheadAfter = 0.5;

}  // namespace

void DailySpinPopup::Start() {
    StartRoutine(ReadAhead());
}

// The wheel's disc and rim take longer than a frame to read, which its first opening would wait
// for: they are read once home has settled, and wait in memory for the wheel.
engine::Routine DailySpinPopup::ReadAhead() {
    co_await engine::Seconds(kReadAheadAfter);
    ReadPicturesAhead();
}

void DailySpinPopup::OnEnable() {
    CheckCanSpin();
}

bool DailySpinPopup::Busy() const {
    return spin && (spin->IsSpinning() || spin->HasUnclaimedPrize());
}

void DailySpinPopup::ShowFree() {
    isFree = true;
    if (dailyBtn) dailyBtn->ShowEnabled();
    if (adsIcon) adsIcon->SetActive(false);
    if (countText) countText->GetNode().SetActive(false);
    if (spinText) spinText->SetText("FREE SPIN");
}

void DailySpinPopup::CheckCanSpin() {
    const platform::SaveStore& store = platform::Store();
    const engine::DateTime now = engine::WallClock::Now();
    if (!store.HasKey(kLastSpinKey)) {
        // Nothing stored counts as a spin due `hourToFree` hours from now: free, with its hours ahead.
        timeLeft = int(now.AddHours(2 * hourToFree) - now);
        return ShowFree();
    }
    const engine::DateTime last = store.Load<engine::DateTime>(kLastSpinKey, now);
    const double remaining = last.AddHours(hourToFree) - now;
    timeLeft = int(remaining);
    // A clock set back before the last free spin frees the spin; so does the time being up. The
    // moment of the spin itself is not yet free.
    if (last > now || remaining <= 0) return ShowFree();

    isFree = false;
    if (dailyBtn) dailyBtn->ShowDisabled();
    if (adsIcon) adsIcon->SetActive(true);
    if (spinText) spinText->SetText("SPIN");
    if (countText) countText->GetNode().SetActive(true);
    if (!timeCoro.IsRunning()) timeCoro = StartRoutine(TimeCounter());
}

engine::Routine DailySpinPopup::TimeCounter() {
    while (timeLeft > 0) {
        timeLeft -= 1;
        if (countText) countText->SetText(GameTool::SecondsToHour(timeLeft));
        co_await engine::Seconds(1);
    }
    ShowFree();
    timeCoro = {};
}

void DailySpinPopup::OpenPopup() {
    PopupBase::OpenPopup();
    if (closeBtn) closeBtn->GetNode().SetActive(false);
    CheckCanSpin();
    Invoke(&DailySpinPopup::DelayCloseBtn, delay);
    EventTracking::Onclick_game_btn_Spin();
}

void DailySpinPopup::DelayCloseBtn() {
    if (!closeBtn) return;
    engine::Node& button = closeBtn->GetNode();
    button.SetLocalScale(0);
    button.SetActive(true);
    engine::tween::Scale(button, 1, duration);
}

void DailySpinPopup::ClosePopup() {
    if (spin && spin->IsSpinning()) return;
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    PopupBase::ClosePopup();
}

void DailySpinPopup::Spin() {
    if (Busy()) return;
    Sfx::Vibrate(VibrateMode::Light);
    if (isFree) {
        OnFreeSpin();
    } else {
        OnAdsSpin();
    }
    CheckCanSpin();
}

void DailySpinPopup::OnFreeSpin() {
    if (Busy() || !isFree || !spin) return;
    spin->DoDailySpin();
    platform::Store().Save(kLastSpinKey, engine::WallClock::Now());
    CheckCanSpin();
    FirebaseManager::SendNormalEvent("click_Spin_free");
}

void DailySpinPopup::OnAdsSpin() {
    if (Busy() || !GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind(&DailySpinPopup::OnAdWatched), {}, "SpinDaily");
}

void DailySpinPopup::OnAdWatched() {
    if (!spin || Busy()) return;
    spin->DoDailySpin();
    EventTracking::Onclick_Spin_reward();
}

void DailySpinPopup::UpdateCountdownText(float time) {
    const int seconds = int(time);
    if (spinText) spinText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}
