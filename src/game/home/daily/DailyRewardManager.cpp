/*
 * Decides which daily cell is open, saves the progress and drives the countdown to midnight.
 * `Initialize` reads the store and fills the cells, and `UpdateAllView` gives each its state and
 * restarts the countdown. A cell raises `OnDailyClaim`, `OnClaim` saves the new day, and the views
 * are redrawn from it. `canClaim` is a cached answer of `ClaimOpen`, refreshed on each redraw and
 * each countdown start.
 */
#include "game/home/daily/DailyRewardManager.h"

#include "engine/core/Content.h"
#include "engine/core/WallClock.h"
#include "game/foundation/GameTool.h"
#include "game/player/GameManager.h"
#include "game/popups/RateManager.h"
#include "game/services/EventTracking.h"
#include "platform/Platform.h"

namespace {

constexpr char kLoginDayOrder[] = "LoginDayOrder";
constexpr char kLastClaim[] = "LastClaim";

// With nothing stored, the last claim counts as yesterday's, so a first claim is open at once.
engine::DateTime LastClaim() {
    return platform::Store().Load<engine::DateTime>(kLastClaim, engine::WallClock::Now().AddDays(-1));
}

}  // namespace

// Compares dates, not elapsed hours: a claim at 23:50 lets the next one open ten minutes later.
bool DailyRewardManager::ClaimOpen() {
    return engine::WallClock::Now().Date() > LastClaim().Date();
}

void DailyRewardManager::Awake() {
    // A second instance leaves before it listens, so that one claim is not counted twice.
    if (Instance && Instance != this) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    if (_listElementData.empty()) _listElementData = engine::Content<DailyRewardData>().days;
    Listen(OnDailyClaim, &DailyRewardManager::OnClaim);
    Listen(NQ::Rate::RateManager::OnHideRate, &DailyRewardManager::OnClaimable);
    Initialize();
    // A reward to claim may open the popup by itself soon: at once, or as the rating panel goes.
    if (canClaim) ReadPicturesAhead();
    const platform::SaveStore& store = platform::Store();
    if (!store.Load<bool>("Tutorial_Home", true) && store.Load<bool>("FirstRating", false) && canClaim) {
        OpenPopup();
    }
}

void DailyRewardManager::ReadProgress() {
    currentDay = platform::Store().Load<int>(kLoginDayOrder, 0);
    canClaim = ClaimOpen();
}

// Nine claims give 9 % 7 = 2, the third cell. The minimum of 1 keeps an empty list from dividing
// by zero.
int DailyRewardManager::CurrentCell() const {
    const int days = std::max<int>(1, int(_listElementData.size()));
    return currentDay % days;
}

void DailyRewardManager::Initialize() {
    ReadProgress();
    for (std::size_t i = 0; i < _listElementData.size() && i < _listElementView.size(); ++i) {
        if (!_listElementView[i]) continue;
        _listElementView[i]->GetNode().SetActive(true);
        _listElementView[i]->InitializeElement(_listElementData[i]);
    }
    UpdateAllView();
}

void DailyRewardManager::UpdateAllView() {
    canClaim = ClaimOpen();
    const int cell = CurrentCell();
    for (int i = 0; i < int(_listElementView.size()); ++i) {
        DailyRewardElement* view = _listElementView[i].Get();
        if (!view) continue;
        if (i < cell) {
            view->SetClaimed();
        } else if (i == cell) {
            canClaim ? view->SetCanClaim() : view->SetNextDay();
        } else {
            view->SetNormal();
        }
    }
    // Comes after the loop, since `SetNextDay` has to hand over its text before the countdown
    // starts writing.
    RestartCountdown();
}

void DailyRewardManager::RestartCountdown() {
    c_countdownView.Stop();
    c_countdownView = StartRoutine(IE_CountDown());
}

void DailyRewardManager::OpenPopup() {
    Initialize();
    PopupBase::OpenPopup();
    EventTracking::Onclick_game_btn_Dailyreward();
}

void DailyRewardManager::ClosePopup() {
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
    c_countdownView.Stop();
    PopupBase::ClosePopup();
}

// Both values are saved before the redraw because `ClaimOpen` and the new countdown read them back
// from the store. The date is not checked here, so the ad claim of tomorrow's cell also advances
// the day.
void DailyRewardManager::OnClaim() {
    currentDay += 1;
    platform::SaveStore& store = platform::Store();
    store.Save(kLoginDayOrder, currentDay);
    store.Save(kLastClaim, engine::WallClock::Now());
    UpdateAllView();
}

void DailyRewardManager::OnDoubleClaim() {
    if (!canClaim || !GameManager::Instance) return;
    GameManager::Instance->ShowRewardAds(Bind(&DailyRewardManager::OnClaim), {}, "DailyRewardDouble");
}

void DailyRewardManager::OnClaimable() {
    if (canClaim) OpenPopup();
}

engine::Routine DailyRewardManager::IE_CountDown() {
    ReadProgress();
    auto showCountdown = [this](bool shown) {
        if (_countDownText) _countDownText->GetNode().SetActive(shown);
    };
    showCountdown(!canClaim);
    while (!canClaim) {
        if (ClaimOpen()) {
            // Midnight has passed while the popup was up: the claim opens without a reopening.
            UpdateAllView();
            // The redraw has already started a new countdown routine, so this one ends.
            co_return;
        }
        const engine::DateTime now = engine::WallClock::Now();
        // At 22:30 this is 5400 seconds, up to the start of the next date.
        const double left = now.Date().AddDays(1) - now;
        if (_countDownText) _countDownText->SetText(GameTool::SecondsToHour(int(left)));
        co_await engine::Seconds(1);
    }
    showCountdown(false);
}
