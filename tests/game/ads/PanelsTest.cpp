#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRManager.h"
#include "game/ads/InternetChecking.h"
#include "game/ads/NativeAdsUI.h"
#include "game/ads/PanelNoInternet.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"
#include "scenes/Services.h"
#include "scenes/kit/Buttons.h"
#include "support/fakes/ServicesRun.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Panels : public ServicesRun {};

TEST_F(Panels, TheNoInternetBarFollowsTheNetworkAndLetsPlayGoOn) {
    Start([](engine::Node& scene) {
        // A control of the game where the bar would lie.
        engine::Node& canvas = scenes::AddCanvas(scene, "Canvas");
        scenes::AddButton(canvas, scenes::Tone::Blue, "Top", {{-300, -275}, {200, 120}, scenes::kTop},
                          {"Game.TopLeft", {}});
    });
    EXPECT_FALSE(PanelNoInternet::Instance->IsShown());
    Platform().SetReachable(false);
    Frame();
    EXPECT_TRUE(PanelNoInternet::Instance->IsShown());
    EXPECT_THAT(GameControls(), Contains("PanelNoInternet.OnBtnOkClicked"));
    EXPECT_THAT(GameControls(), Contains("Game.TopLeft")) << "the bar blocks nothing but its button";
    Shot("no_internet");
    // Empties the log, so that the count below covers only what the tap writes.
    engine::Log::TakeLines();
    TapGame("PanelNoInternet.OnBtnOkClicked");
    const std::vector<std::string> lines = engine::Log::TakeLines();
    // Counting, rather than looking for one match, also catches a tap that is handled twice.
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find("Opening the network settings") != line.npos;
                                    }),
              1)
        << "one tap, one settings page";
    Platform().SetReachable(true);
    Frame();
    EXPECT_FALSE(PanelNoInternet::Instance->IsShown());
}

TEST_F(Panels, InternetCheckingIsPlacedOnlyWhenTheSettingsAskAndChecksASecondAfterEachClose) {
    Start();
    EXPECT_FALSE(InternetChecking::Instance) << "off as shipped";
    Quit();

    UseSettings(R"({"internetChecking": true})");
    Launch();
    // Offline before the scene starts, so the first check already finds no network: still closed
    // at 0.9 seconds, open by 1.1.
    Platform().SetReachable(false);
    Start();
    Wait(0.9);
    EXPECT_FALSE(InternetChecking::Instance->IsOpen());
    Wait(0.2);
    EXPECT_TRUE(InternetChecking::Instance->IsOpen());
    Wait(1);
    Shot("internet_checking");
    TapGame("InternetChecking.ClosePopup");
    Wait(0.9);
    EXPECT_FALSE(InternetChecking::Instance->IsOpen());
    Wait(0.3);
    EXPECT_TRUE(InternetChecking::Instance->IsOpen()) << "still offline, so again a second later";
}

TEST_F(Panels, TheFakeInterstitialsCloseButtonComesAfterFiveSecondsOfRealTime) {
    StartWithAds();
    AdsManager::Instance->ShowIntersFake();
    Frame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_THAT(GameControls(), Not(Contains("AdsManager.CloseIntersFake_OnClick")));
    // With the time scale at 0, a countdown in game time would stand still and the button would
    // never come. The extra 0.1 is a margin past the five seconds.
    Wait(5.1);
    EXPECT_THAT(GameControls(), Contains("AdsManager.CloseIntersFake_OnClick"));
    EXPECT_THAT(VisibleAds(), ElementsAre("mrec"));
    Shot("fake_interstitial");
    TapGame("AdsManager.CloseIntersFake_OnClick");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_THAT(VisibleAds(), testing::IsEmpty());
}

TEST_F(Panels, TheNativeAdPanelFillsItsViewsOnceTheAdHasArrived) {
    NativeAdsUI* panel = nullptr;
    Launch();
    // Launched apart from Start, so that the fill is off before the panel exists to ask for an ad.
    Platform().SetAdsFill(false);
    Start([&](engine::Node& scene) {
        panel = &scenes::AddNativeAdPanel(scenes::AddCanvas(scene, "Canvas"), {{0, 0}, {960, 300}});
    });
    Wait(1);
    EXPECT_TRUE(panel->_loading->IsActiveSelf());
    EXPECT_FALSE(panel->_content->IsActiveSelf()) << "no ad, so it keeps loading";

    Quit();
    // The new scene builds another panel, and the captured pointer must move to it before it is
    // read again. The fill is left alone this time, so an ad can arrive.
    Start([&](engine::Node& scene) {
        panel = &scenes::AddNativeAdPanel(scenes::AddCanvas(scene, "Canvas"), {{0, 0}, {960, 300}});
    });
    Wait(0.5);
    EXPECT_FALSE(panel->_loading->IsActiveSelf());
    EXPECT_TRUE(panel->_content->IsActiveSelf());
    EXPECT_EQ(panel->_adHeadline->GetText(), "Tumblejar Deluxe");
    // False even though the content is showing, so this flag can't tell whether an ad is on view.
    EXPECT_FALSE(panel->IsLoaded()) << "filled in once";
    Shot("native");
}

TEST_F(Panels, TheStandAloneConsentLoopShowsTheFormUntilConsentIsNoLongerRequired) {
    Start([](engine::Node& scene) { scene.AddChild("GDPRManager").Add<GDPRManager>(); });
    ASSERT_TRUE(WaitUntil([&] { return OverlayHas("Consent.Accept"); }, 2));
    TapOverlay("Consent.Accept");
    // Gives the loop time to bring the form back if it still found consent required.
    Wait(1);
    EXPECT_FALSE(OverlayHas("Consent.Accept")) << "answered, so not shown again";
    EXPECT_FALSE(platform::Get().adMediation->IsInitialized()) << "it starts no ads";
}
