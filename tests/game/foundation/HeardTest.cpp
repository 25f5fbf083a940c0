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
    static void SetCoins(int coins) {
        Player().currentCoin = coins;
        GameManager::Instance->AddCoin(0);
    }
    void Press(const std::string& control) {
        game->Tap(control);
        game->Wait(kSettle);
    }
    /// Drags a finger up the shop's special page, so that its lower rows come into view.
    void ScrollSpecialPage(float by) {
        game->Press({270, 700});
        for (int step = 1; step <= 10; ++step) game->Move({270, 700 - by * float(step) / 10});
        game->Release();
        game->Wait(1);
    }
    /// Brings a row's control of the special page into view.
    void ScrollTo(const std::string& control) {
        for (int tries = 0; tries < 8 && !game->CanTap(control); ++tries) ScrollSpecialPage(150);
        ASSERT_TRUE(game->CanTap(control)) << control;
    }
    void OpenSpecialPage() {
        Press("ShopController.OpenPopup");
        Press("ShopController.OpenSpecialView");
    }
    static std::vector<std::string> Played() { return engine::Engine::Use<engine::Audio>().TakePlayed(); }
};

// One press makes one sound, or none where the shop says so: a control whose operation sounds
// itself adds no click of the button's own.
struct PressCase {
    const char* what;
    int coins;
    std::function<void(Heard&)> reach;
    const char* control;
    std::vector<std::string> sounds;
};

void PrintTo(const PressCase& press, std::ostream* out) {
    *out << press.what;
}

class OnePress : public Heard, public testing::WithParamInterface<PressCase> {};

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
     {"sfx_ui_click"}},
    {"the daily reward claimed",
     0,
     [](Heard& t) {
         t.Press("DailyRewardManager.OpenPopup");
         t.Press("DailyRewardElement.OnPointerClick");  // today's is taken: this is tomorrow's, for an ad
     },
     "DailyRewardPopup.Skip",
     {"sfx_ui_click"}},
    {"the daily reward doubled",
     0,
     [](Heard& t) {
         t.Press("DailyRewardManager.OpenPopup");
         t.Press("DailyRewardElement.OnPointerClick");  // today's is taken: this is tomorrow's, for an ad
     },
     "DailyRewardPopup.ClaimX2",
     {"sfx_ui_click"}},
};

TEST_P(OnePress, SoundsAsTheShopAndTheRewardsSay) {
    const PressCase& press = GetParam();
    StartHome();
    SetCoins(press.coins);
    press.reach(*this);
    Played();
    game->Tap(press.control);
    EXPECT_THAT(Played(), ElementsAreArray(press.sounds)) << press.what;
}

INSTANTIATE_TEST_SUITE_P(Presses, OnePress, testing::ValuesIn(kPresses), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
});

}  // namespace
