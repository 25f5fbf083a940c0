#pragma once

#include "engine/core/Node.h"

class CoinAnim;
class DailyRewardManager;
class DailySpinPopup;
class FlagPopup;
class HomeController;
class NewGamePopup;
class RankingPopup;
class ShopController;

namespace scenes {

/// The home screen's pieces, built one screen a file and wired together by `BuildHomeScene`.
struct HomeScreen {
    /// Heights on the canvas: the wallet's bar on top, the banner's strip at the bottom.
    static constexpr float kTopBar = 200;
    static constexpr float kBannerStrip = 170;
    /// Popups stand this much above the middle, clear of the banner.
    static constexpr float kPopupLift = kBannerStrip / 2;

    engine::Node& canvas;  ///< The screen itself.
    engine::Node& popups;  ///< A canvas above it, for the panels.
};

/// The player's background theme behind everything.
void AddHomeBackground(HomeScreen& home);
/// The wallet on the top bar, with its flying coins and the not-enough-coins popup.
CoinAnim& AddWallet(HomeScreen& home);
ShopController& AddShop(HomeScreen& home);
DailySpinPopup& AddWheel(HomeScreen& home);
DailyRewardManager& AddDailyReward(HomeScreen& home);
/// The leaderboard and the flag picker that it opens.
RankingPopup& AddRanking(HomeScreen& home, FlagPopup& flags);
FlagPopup& AddFlagPicker(HomeScreen& home);
NewGamePopup& AddNewGamePopup(HomeScreen& home);
/// The logo, the best score and the last game's picture, the play buttons and the feature row.
HomeController& AddHomeMain(HomeScreen& home, ShopController& shop, DailyRewardManager& daily,
                            DailySpinPopup& wheel, RankingPopup& ranking, NewGamePopup& newGame);

}  // namespace scenes
