#include <algorithm>
#include <ostream>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/PlayResult.h"
#include "platform/Platform.h"

namespace {

/// A button that asks for an interstitial and leaves for another screen at once, and how to reach it.
struct Road {
    enum class From { Home, Game, HomeWithAGameToContinue };
    enum class Then { Tap, Pause, Fail };

    const char* control;
    From from;
    Then then;  ///< What brings the button up.
    const char* next;
};

std::ostream& operator<<(std::ostream& out, const Road& road) {
    return out << road.control;
}

/// With no interstitial loaded, the rectangle ad stands in for one, over a panel, whichever screen
/// comes next.
class FakeInterstitial : public IngameTest, public testing::WithParamInterface<Road> {
protected:
    /// Home with the ads running and the rectangle loaded, but no interstitial to be had and none
    /// allowed yet, so that the road's own request is the first. Their capping is cut to nothing,
    /// which spares the minute after the one used up here.
    void StartWithoutInterstitials() {
        LaunchAsRegular();
        platform::Store().Save("RateManager_IsRated", 1);
        platform::Store().Save("RemoteVariable_inter_ad_capping_time", std::int64_t(0));
        ReachHomeWithAds();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(AdsManager::Instance->IsMrecLoaded());
        game->SetAdsFill(false);
        AdsManager::Instance->ShowInterstitial({}, "", true);  // the loaded one is used up
        ASSERT_TRUE(WaitFor("Ad.Close", 5)) << "no interstitial";
        game->Tap("Ad.Close");
        game->Wait(1);
        ASSERT_FALSE(AdsManager::Instance->IsInterLoaded());
    }
    void Arrive(Road::From from) {
        if (from == Road::From::Home) return;
        game->Tap("HomeController.NewGame");
        ASSERT_TRUE(InScene("Game"));
        game->Wait(1.5);
        if (from == Road::From::Game) return;
        Pause();
        game->Tap("SettingPopupIngame.ReturnHome");
        ASSERT_TRUE(InScene("Home"));
        game->Wait(1.5);
    }
    void Pause() {
        game->Tap("SettingPopupIngame.Open");
        ASSERT_TRUE(WaitFor("SettingPopupIngame.Replay", 2));
    }
    void Fail() {
        Player().secondChance = false;
        Block();
        ASSERT_TRUE(game->WaitUntil([&] { return The<PlayResult>().IsShown(); }, 6));
        game->Wait(0.5);
    }
    bool InScene(const std::string& name) {
        return game->WaitUntil([&] { return engine::SceneManager::ActiveSceneName() == name; }, 5);
    }
    bool PanelOpen() {
        const engine::Ref<engine::Node>& panel = AdsManager::Instance->_panelIntersFake;
        return panel && panel->IsActiveInHierarchy();
    }
    bool ShowsRectangle() {
        const std::vector<std::string> ads = game->Ads();
        return std::ranges::find(ads, "mrec") != ads.end();
    }
};

TEST_P(FakeInterstitial, HoldsTheRectangleUntilItsCloseWhicheverScreenComes) {
    const Road& road = GetParam();
    StartWithoutInterstitials();
    Arrive(road.from);
    if (road.then == Road::Then::Pause) Pause();
    if (road.then == Road::Then::Fail) Fail();
    GameManager::AllowInterstitials();
    ASSERT_TRUE(WaitFor(road.control, 2));
    game->Tap(road.control);

    int emptyFrames = 0, panelFrames = 0;
    while (!AdsManager::Instance->_btnCloseMrecFake->IsActiveInHierarchy() && panelFrames < 6 * 60) {
        game->Frame();
        if (!PanelOpen()) continue;
        ++panelFrames;
        if (!ShowsRectangle()) ++emptyFrames;
    }
    ASSERT_GT(panelFrames, 4 * 60) << "the fake interstitial stands for five seconds";
    EXPECT_EQ(emptyFrames, 0) << "frames of an empty panel";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), road.next);
    EXPECT_EQ(engine::Time::Scale(), 0);

    game->Tap("AdsManager.CloseIntersFake_OnClick");
    game->Frame();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(ShowsRectangle());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

using From = Road::From;
using Then = Road::Then;
const Road kRoads[] = {
    {"HomeController.NewGame", From::Home, Then::Tap, "Game"},
    {"HomeController.ContinueGame", From::HomeWithAGameToContinue, Then::Tap, "Game"},
    {"SettingPopupIngame.Replay", From::Game, Then::Pause, "Game"},
    {"SettingPopupIngame.ReturnHome", From::Game, Then::Pause, "Home"},
    {"PlayResult.Replay", From::Game, Then::Fail, "Game"},
    {"PlayResult.ReturnHome", From::Game, Then::Fail, "Home"},
};
INSTANTIATE_TEST_SUITE_P(Roads, FakeInterstitial, testing::ValuesIn(kRoads));

}  // namespace
