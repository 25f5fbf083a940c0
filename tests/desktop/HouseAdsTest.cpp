#include <gmock/gmock.h>

#include "desktop/DesktopConsent.h"
#include "desktop/overlay/Overlay.h"
#include "platform/Platform.h"
#include "platform/Review.h"
#include "platform/Sharing.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/ConsentService.h"
#include "support/fakes/ServicesRun.h"

using platform::AdFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Collects events by name in one list, so that a single comparison checks their order, their
// number and that nothing else came. It is an engine object because a callback is made with the
// object it belongs to.
struct Listener : engine::Object {
    std::vector<std::string> heard;
    engine::Callback<> Hear(std::string what) {
        // The name is captured by value, since the callback runs long after Hear has returned.
        return {this, [this, what] { heard.push_back(what); }};
    }
};

std::vector<std::string> Names(const std::vector<desktop::OverlayControl>& controls) {
    std::vector<std::string> names;
    for (const auto& control : controls) names.push_back(control.name);
    return names;
}

}  // namespace

class HouseAds : public ServicesRun {
protected:
    void SetUp() override { Launch(); }

    platform::AdMediation& Mediation() { return *platform::Get().adMediation; }
    platform::AdNetwork& Network() { return *platform::Get().adNetwork; }
    std::vector<std::string> Controls() { return Names(Platform().GetOverlay().Controls()); }

    /// Loads and shows a full-screen ad of the mediation service.
    platform::MediatedAd& ShowFullScreen(platform::MediatedAd& ad, Listener& listener) {
        // Subscribes before loading, so that no event can come too early to be recorded.
        ad.Loaded.Subscribe(listener.Hear("loaded"));
        ad.Displayed.Subscribe(listener.Hear("displayed"));
        ad.RewardEarned.Subscribe(listener.Hear("reward"));
        ad.Hidden.Subscribe(listener.Hear("hidden"));
        // Load and Show are each followed by a frame in which they take effect; the ad must be
        // ready before it is shown.
        ad.Load("unit");
        Frame();
        EXPECT_TRUE(ad.IsReady("unit"));
        ad.Show("unit");
        Frame();
        return ad;
    }
};

TEST_F(HouseAds, EveryFullScreenFormatPausesTheAppUntilClosed) {
    struct Case {
        const char* name;
        // A pointer to the accessor rather than an ad, so that the table can be written without a
        // mediation service and each pass fetches its own format.
        platform::MediatedAd& (platform::AdMediation::*format)();
    };
    for (const Case& each : {Case{"interstitial", &platform::AdMediation::Interstitial},
                             Case{"rewarded", &platform::AdMediation::Rewarded},
                             Case{"app_open", &platform::AdMediation::AppOpen}}) {
        Listener listener;
        platform::MediatedAd& ad = ShowFullScreen((Mediation().*each.format)(), listener);
        // The name of the case is also what VisibleAds must report and what the screenshot is
        // called.
        EXPECT_THAT(VisibleAds(), ElementsAre(each.name));
        EXPECT_TRUE(engine::Engine::Get().IsPaused());
        EXPECT_THAT(Platform().GetOverlay().Texts(), Contains("Ad"));
        EXPECT_THAT(Controls(), Contains("Ad.Close"));
        // Checked while the ad is still on screen: showing it has already spent the load.
        EXPECT_FALSE(ad.IsReady("unit")) << "used up";
        Shot(each.name);
        // Outlasts the countdown to the reward, which still shows 1 s after 4.5 s. Closing any
        // sooner would lose the "reward" expected below.
        Wait(6);
        TapOverlay("Ad.Close");
        Frame();
        EXPECT_FALSE(engine::Engine::Get().IsPaused());
        EXPECT_THAT(VisibleAds(), IsEmpty());
        const bool rewarded = std::string(each.name) == "rewarded";
        // The reward has to arrive before "hidden", and only for the rewarded format.
        const std::vector<std::string> expected =
            rewarded ? std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}
                     : std::vector<std::string>{"loaded", "displayed", "hidden"};
        EXPECT_EQ(listener.heard, expected);
    }
}

TEST_F(HouseAds, ARewardedAdClosedEarlyEarnsNothing) {
    Listener listener;
    ShowFullScreen(Mediation().Rewarded(), listener);
    // Stops just short of the reward, so that the early closing is tested close to the limit.
    Wait(4.5);
    EXPECT_THAT(Platform().GetOverlay().Texts(), Contains("Reward in 1 s"));
    TapOverlay("Ad.Close");
    Frame();
    EXPECT_THAT(listener.heard, ElementsAre("loaded", "displayed", "hidden"));
}

TEST_F(HouseAds, BannersAndTheRectangleShowWhenLoadedAndAsked) {
    auto banner = Network().CreateBanner(AdFormat::Banner, "unit");
    // A banner of the network appears once it has loaded, with no call to show it. The mediation's
    // rectangle further down has to be created and shown by name.
    banner->Load();
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("banner"));
    Shot("banner");
    banner->Hide();
    // No frame passes in between: hiding takes effect at once, as does letting go of the banner
    // below.
    EXPECT_THAT(VisibleAds(), IsEmpty());

    auto collapsible = Network().CreateBanner(AdFormat::Collapsible, "unit");
    collapsible->Load();
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("collapsible"));
    Shot("collapsible");
    collapsible.reset();
    EXPECT_THAT(VisibleAds(), IsEmpty()) << "letting go of a banner removes it";

    platform::MediatedView& mrec = Mediation().Mrec();
    mrec.Create("mrec", platform::AdPosition::Centered);
    mrec.Show("mrec");
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("mrec"));
    Shot("mrec");
    mrec.Hide("mrec");
    EXPECT_THAT(VisibleAds(), IsEmpty());
}

TEST_F(HouseAds, NoFillAndNoNetworkFailEveryLoad) {
    for (const bool fill : {false, true}) {
        Platform().SetAdsFill(fill);
        Platform().SetReachable(!fill);  // one or the other is missing
        Listener listener;
        Mediation().Interstitial().LoadFailed.Subscribe(listener.Hear("failed"));
        Mediation().Interstitial().Load("unit");
        auto banner = Network().CreateBanner(AdFormat::Banner, "unit");
        // The banner's event passes an error text, so it can't use Hear, whose callbacks take no
        // argument.
        banner->LoadFailed.Subscribe(
            &listener, [&listener](const std::string&) { listener.heard.push_back("banner failed"); });
        banner->Load();
        Frame();
        EXPECT_THAT(listener.heard, ElementsAre("failed", "banner failed"));
        EXPECT_THAT(VisibleAds(), IsEmpty());
    }
}

TEST_F(HouseAds, TheNetworksAppOpenAdIsGoodForOneShowing) {
    // Holds the ad beyond the callback that delivers it; the test shows it only later.
    std::shared_ptr<platform::FullScreenAd> loaded;
    Listener listener;
    Network().LoadFullScreen(
        AdFormat::AppOpen, "unit",
        {&listener, [&](std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
             EXPECT_EQ(error, "");
             loaded = std::move(ad);
         }});
    Frame();
    // The pointer is tested first, so a failed load ends the test here instead of being followed
    // through null.
    ASSERT_TRUE(loaded && loaded->CanShow());
    loaded->Closed.Subscribe(listener.Hear("closed"));
    loaded->Show();
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("app_open"));
    // One showing uses the ad up, even before it is closed.
    EXPECT_FALSE(loaded->CanShow());
    TapOverlay("Ad.Close");
    Frame();
    EXPECT_THAT(listener.heard, ElementsAre("closed"));
}

TEST_F(HouseAds, TheConsentFormAsksOnceAndKeepsTheAnswer) {
    Listener listener;
    platform::ConsentService& consent = *platform::Get().consent;
    // The error is appended to the word, so a failed update would be recorded as something other
    // than "updated" and break the comparison below.
    consent.Update(
        {}, {&listener, [&](const std::string& error) { listener.heard.push_back("updated" + error); }});
    Frame();
    EXPECT_EQ(consent.Status(), platform::ConsentStatus::Required);
    consent.ShowFormIfRequired(
        {&listener, [&](const std::string&) { listener.heard.push_back("dismissed"); }});
    Frame();
    EXPECT_THAT(Controls(), ElementsAre("Consent.Decline", "Consent.Accept"));
    EXPECT_FALSE(engine::Engine::Get().IsPaused()) << "the form is the game's own";
    Shot("consent");
    TapOverlay("Consent.Decline");
    Frame();
    EXPECT_THAT(listener.heard, ElementsAre("updated", "dismissed"));
    EXPECT_EQ(platform::Store().GetPreference(desktop::DesktopConsent::kAnswerKey), "declined");

    // Updating again after the answer must give Obtained. A refusal counts as an answer just as
    // consent does, so the form is not required again.
    consent.Update({}, nullptr);
    Frame();
    EXPECT_EQ(consent.Status(), platform::ConsentStatus::Obtained);
}

TEST_F(HouseAds, SheetsCloseAndTheShareSheetPausesTheApp) {
    platform::Get().shareSheet->Share(folder.string() + "/Image_1.png", "My score", "I scored 120!");
    Frame();
    EXPECT_TRUE(engine::Engine::Get().IsPaused());
    ASSERT_TRUE(WaitUntil([&] { return OverlayHas("Sheet.Close"); }, 0.5)) << "the sheet never showed";
    EXPECT_THAT(Platform().GetOverlay().Texts(), Contains("My score"));
    Shot("share");
    TapOverlay("Sheet.Close");
    Frame();
    EXPECT_FALSE(engine::Engine::Get().IsPaused());

    Listener listener;
    // The review sheet's close button has the same name as the share sheet's, so that one must be
    // gone before this starts. The callback is expected once the player has left the sheet.
    platform::Get().review->LaunchFlow(
        {&listener, [&](const std::string&) { listener.heard.push_back("left"); }});
    Frame();
    Shot("review");
    TapOverlay("Sheet.Close");
    Frame();
    EXPECT_THAT(listener.heard, ElementsAre("left"));
    EXPECT_THAT(Controls(), Not(Contains("Sheet.Close")));
}
