/*
 * Plays the real game screens through the pointer and checks which sounds start on the way. Two
 * tables drive it: kRoads gives a path for an effect that must be among the sounds heard, and
 * kPresses gives one tap with the exact list it must make. Both parameterized tests start at home,
 * empty the record of played sounds with Played(), act, and read the record again. A plain test
 * then holds the road table against the effects that SoundFXManager lists, so a new effect fails
 * until it has a road.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/foundation/GameTool.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/home/daily/DailyRewardManager.h"
#include "game/home/shop/ShopSpecial.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "game/ingame/IngameTest.h"
#include "platform/Platform.h"

namespace {

using testing::Contains;
using testing::ElementsAreArray;

/// The real screens, played through the pointer, with an ear on what they sound.
class Heard : public IngameTest {
public:
    using GameTest::game;
    using GameTest::Player;
    using IngameTest::Block;
    using IngameTest::FailToRevive;
    using IngameTest::TheSpawner;
    using IngameTest::WaitFor;

    static constexpr double kSettle = 0.5;  ///< A popup opens or closes.

    /// A regular player at home with 5000 coins; ads are off, so that every rewarded step pays at once.
    void StartHome() {
        // The order matters: the saved record is changed and committed before StartAt builds the
        // home screen, so the game comes up with these coins. The ads switch belongs to the
        // running GameManager and is therefore set after StartAt.
        LaunchAsRegular();
        UserData record = GameTool::LoadUserData();
        record.currentCoin = 5000;
        GameTool::SaveUserData(record);
        platform::Store().Commit();
        platform::Store().Save("RateManager_IsRated", 1);
        StartAt("Home");
        GameManager::Instance->isAdsEnable = false;
        game->Wait(kSettle);
    }
    // Changes the running player and not the saved record, so it has to come after StartHome,
    // which would otherwise bring back 5000. The AddCoin(0) sends a change of nothing through the
    // manager and leaves the sum as set.
    static void SetCoins(int coins) {
        Player().currentCoin = coins;
        GameManager::Instance->AddCoin(0);
    }
    // The wait lets a popup finish opening or closing, so that the next tap finds its control.
    // OnePress taps without this wait for the press it measures.
    void Press(const std::string& control) {
        game->Tap(control);
        game->Wait(kSettle);
    }
    /// A new game from home, until its boosters can be tapped.
    void PlayNewGame() {
        Press("HomeController.NewGame");
        // ASSERT_TRUE returns from this helper alone. After a failure the calling road still runs
        // its next steps, so look at the first message.
        ASSERT_TRUE(WaitFor("HelperManager.GetBomb")) << "no game";
    }
    /// Drags a finger up the shop's special page, so that its lower rows come into view.
    void ScrollSpecialPage(float by) {
        game->Press({270, 700});
        // Moves in ten equal steps instead of one jump. With by = 150 the finger passes y = 685,
        // 670 and so on to 550; with by = 400 it ends at 300.
        for (int step = 1; step <= 10; ++step) game->Move({270, 700 - by * float(step) / 10});
        game->Release();
        game->Wait(1);
    }
    /// Brings a row's control of the special page into view.
    void ScrollTo(const std::string& control) {
        // Stops as soon as the control can be tapped, so one already in view costs no drag. Eight
        // drags of 150 are the limit, a finger travel of 1200. The drags go one way, so rows must
        // be sought from the top of the page downwards.
        for (int tries = 0; tries < 8 && !game->CanTap(control); ++tries) ScrollSpecialPage(150);
        ASSERT_TRUE(game->CanTap(control)) << control;
    }
    void OpenSpecialPage() {
        Press("ShopController.OpenPopup");
        Press("ShopController.OpenSpecialView");
    }
    /// Today's reward is taken already: the day pressed is tomorrow's, for an ad.
    void OpenTomorrowsReward() {
        Press("DailyRewardManager.OpenPopup");
        Press("DailyRewardElement.OnPointerClick");
    }
    // Reading takes the sounds out of the record: a second call returns what started since the
    // first. A call whose result is dropped serves to forget what came before.
    static std::vector<std::string> Played() { return engine::Engine::Use<engine::Audio>().TakePlayed(); }
};

// One row of the table: the effect's name, the words that describe the path in a failure, and the
// steps themselves.
struct Road {
    const char* sound;
    const char* road;
    // The table exists before any test object does, so the steps get the running fixture as an
    // argument. They are free lambdas and can reach just what Heard makes public.
    std::function<void(Heard&)> play;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter, which would
// otherwise appear as raw bytes.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.road;
}

class EverySound : public Heard, public testing::WithParamInterface<Road> {};

// Each of the seventeen effects, on the road where a player hears it.
const Road kRoads[] = {
    {"sfx_ui_click", "a button of the home screen", [](Heard& t) { t.Press("ShopController.OpenPopup"); }},
    {"sfx_ui_open_popup", "the settings open", [](Heard& t) { t.Press("SettingPopup.Open"); }},
    {"sfx_spin_slot", "the wheel turns",
     [](Heard& t) {
         t.Press("DailySpinPopup.OpenPopup");
         t.Press("DailySpinPopup.Spin");
     }},
    {"sfx_reward_appear", "the daily reward shown", [](Heard& t) { t.OpenTomorrowsReward(); }},
    {"sfx_ui_purchase", "a booster bought for coins",
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopHelperItem.OnBuyWithCoin");
         t.Press("ShopHelperItem.OnBuyWithCoin");
     }},
    {"sfx_scorlling", "the shop's list dragged",
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollSpecialPage(400);
     }},
    {"sfx_ui_item_select", "an owned background chosen",
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopBGThemeItem.SellectTheme");
         t.Press("ShopBGThemeItem.SellectTheme");
     }},
    {"sfx_chest_open", "a coin pack with chests bought",
     [](Heard& t) {
         t.OpenSpecialPage();
         t.Press("ShopIAPItem.OnClick#2");  // the pouch, after the ad pack and the handful
     }},
    {"sfx_ui_finish_pic", "the week's seventh reward claimed",
     [](Heard& t) {
         // Each further day is taken early for an ad, which pays at once with ads off.
         t.Press("DailyRewardManager.OpenPopup");
         // The first cell goes by the plain name and later ones by a suffix counted from zero: day
         // 0 taps "DailyRewardElement.OnPointerClick", day 1 adds "#1", day 6 adds "#6". Skip
         // takes the reward and clears the way to the next cell.
         for (int day = 0; day < 7; ++day) {
             t.Press("DailyRewardElement.OnPointerClick" + (day ? "#" + std::to_string(day) : std::string()));
             t.Press("DailyRewardPopup.Skip");
             // Sounds of days 0 to 5 are thrown away, so an effect that came too early in the week
             // cannot satisfy the check.
             if (day < 6) t.Played();  // only the last claim completes the week
         }
     }},
    {"sfx_spawn", "two alike merge",
     [](Heard& t) {
         t.PlayNewGame();
         // The two objects are of one kind and share x = 0, one 1.3 above the other, so they meet
         // within the second that follows.
         t.TheSpawner().Place(2, {0, -2.5f});
         t.TheSpawner().Place(2, {0, -1.2f});
         t.game->Wait(1);
     }},
    {"sfx_ui_switch_target", "the next object comes up after a drop",
     [](Heard& t) {
         t.PlayNewGame();
         t.game->Drop(0);
         t.game->Wait(3);
     }},
    {"sfx_info_appear", "the level strip tapped",
     [](Heard& t) {
         t.PlayNewGame();
         t.Press("TargetCircle.Open");
     }},
    {"sfx_item_bomb", "the bomb dropped",
     [](Heard& t) {
         t.PlayNewGame();
         t.game->Tap("HelperManager.GetBomb");
         t.game->Drop(0);
         t.game->Wait(3);
     }},
    {"sfx_ingame_rainbow", "the rainbow dropped on a character",
     [](Heard& t) {
         t.PlayNewGame();
         // The character stands at x = 0, the same place where the rainbow is dropped, so the drop
         // lands on it.
         t.TheSpawner().Place(3, {0, -2.8f});
         t.game->Tap("HelperManager.GetColorfullObj");
         t.game->Drop(0);
         t.game->Wait(3);
     }},
    {"sfx_ingame_bubble_break", "the dice thrown",
     [](Heard& t) {
         t.PlayNewGame();
         t.Press("HelperManager.GetRandomDestroy");
     }},
    {"sfx_countdown_loop", "the revive offer counts down",
     [](Heard& t) {
         t.Press("HomeController.NewGame");
         t.FailToRevive();
         t.game->Wait(1.5);
     }},
    {"sfx_ui_GameOver", "the results of a game lost without a revive",
     [](Heard& t) {
         t.PlayNewGame();
         // Cleared before the board is blocked, so that the loss leads to the results and not to
         // the revive offer of the road above.
         t.Player().secondChance = false;
         t.Block();
         t.game->Wait(5);
     }},
};

// Contains allows other sounds on the way, such as the clicks of the buttons pressed. The exact
// count of sounds is the matter of OnePress.
TEST_P(EverySound, IsHeardOnItsRoad) {
    const Road& road = GetParam();
    StartHome();
    // Drops what starting the game and the home screen sounded.
    Played();
    road.play(*this);
    EXPECT_THAT(Played(), Contains(road.sound)) << road.road;
}

// The effect's name becomes the end of the test's name. GoogleTest wants these unique and made of
// letters, digits and underscores, so two roads for one effect would clash.
INSTANTIATE_TEST_SUITE_P(Roads, EverySound, testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.sound); });

// Both lists are sorted, so the order of the table is free, but the match is one to one: an effect
// without a road, a road for an unknown effect or a doubled entry fails. The effects come from the
// running manager, which is why the game is started first.
TEST_F(Heard, TheRoadsCoverEveryEffectThatTheGameHas) {
    StartHome();
    std::vector<std::string> effects;
    for (const Sound& sound : SoundFXManager::Instance->sounds) effects.push_back(sound.name);
    std::vector<std::string> roads;
    for (const Road& road : kRoads) roads.emplace_back(road.sound);
    std::ranges::sort(effects);
    std::ranges::sort(roads);
    EXPECT_THAT(roads, ElementsAreArray(effects));
}

// One press makes one sound, or none where the shop says so: a control whose operation sounds
// itself adds no click of the button's own.
struct PressCase {
    // Printed on failure and, stripped to letters and digits, used as the test's name.
    const char* what;
    // The purse at the time of the press. The same control appears with 100 and with 5000 to get
    // the refusal and the purchase.
    int coins;
    // Steps that lead to the control; their sounds are not counted.
    std::function<void(Heard&)> reach;
    const char* control;
    // The complete list in order of start. An empty list demands silence.
    std::vector<std::string> sounds;
};

void PrintTo(const PressCase& press, std::ostream* out) {
    *out << press.what;
}

class OnePress : public Heard, public testing::WithParamInterface<PressCase> {};

// Refusals differ by row: with 100 coins a theme or a background still clicks, while a booster
// stays silent. With 5000 all three give the purchase sound alone, without a click. Cases with 0
// coins are those where no coins are spent.
const PressCase kPresses[] = {
    {"a plain button", 5000, [](Heard&) {}, "DailySpinPopup.OpenPopup", {"sfx_ui_click"}},
    {"the leaderboard opening", 5000, [](Heard&) {}, "RankingPopup.OpenPopup", {"sfx_ui_click"}},
    {"the shop opening", 5000, [](Heard&) {}, "ShopController.OpenPopup", {"sfx_ui_click"}},
    {"the selected theme's row",
     5000,
     [](Heard& t) { t.Press("ShopController.OpenPopup"); },
     "ShopObjectItem.OnClick",
     {}},
    {"a theme too dear",
     100,
     [](Heard& t) { t.Press("ShopController.OpenPopup"); },
     "ShopObjectItem.OnClick#1",
     {"sfx_ui_click"}},
    {"a theme bought",
     5000,
     [](Heard& t) { t.Press("ShopController.OpenPopup"); },
     "ShopObjectItem.OnClick#1",
     {"sfx_ui_purchase"}},
    {"a booster too dear",
     100,
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopHelperItem.OnBuyWithCoin");
     },
     "ShopHelperItem.OnBuyWithCoin",
     {}},
    {"a booster bought",
     5000,
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopHelperItem.OnBuyWithCoin");
     },
     "ShopHelperItem.OnBuyWithCoin",
     {"sfx_ui_purchase"}},
    {"a background too dear",
     100,
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopBGThemeItem.OnBuyWithCoin");
     },
     "ShopBGThemeItem.OnBuyWithCoin",
     {"sfx_ui_click"}},
    {"a background bought",
     5000,
     [](Heard& t) {
         t.OpenSpecialPage();
         t.ScrollTo("ShopBGThemeItem.OnBuyWithCoin");
     },
     "ShopBGThemeItem.OnBuyWithCoin",
     {"sfx_ui_purchase"}},
    {"a priced coin pack",
     0,
     [](Heard& t) { t.OpenSpecialPage(); },
     "ShopIAPItem.OnClick#1",
     {"sfx_ui_click", "sfx_reward_appear"}},
    {"the daily reward claimed",
     0,
     [](Heard& t) { t.OpenTomorrowsReward(); },
     "DailyRewardPopup.Skip",
     {"sfx_ui_click"}},
    {"the daily reward doubled",
     0,
     [](Heard& t) { t.OpenTomorrowsReward(); },
     "DailyRewardPopup.ClaimX2",
     {"sfx_ui_click"}},
};

TEST_P(OnePress, SoundsAsTheShopAndTheRewardsSay) {
    const PressCase& press = GetParam();
    StartHome();
    // Set before the path is walked, so the shop opens with the purse of this case.
    SetCoins(press.coins);
    press.reach(*this);
    // Forgets the sounds of the path, leaving the record empty for the one press.
    Played();
    // A bare Tap and not Press: the half second of waiting could let in later sounds that the tap
    // itself did not start.
    game->Tap(press.control);
    EXPECT_THAT(Played(), ElementsAreArray(press.sounds)) << press.what;
}

INSTANTIATE_TEST_SUITE_P(Presses, OnePress, testing::ValuesIn(kPresses), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        // "the selected theme's row" becomes "theselectedthemesrow". Descriptions that differ just
        // in spaces or punctuation would give the same name. The cast is needed because isalnum is
        // undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
});

}  // namespace
