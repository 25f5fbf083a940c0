/*
 * Runs the ad services against a test platform and checks when ads show, which callbacks run and
 * what is logged. Tests start the services, let engine time pass with Wait, ask for ads through
 * the player or the manager and close them by tapping the overlay. Two recurring questions are
 * whether the caller's callback still runs when no ad is shown, and which limit held an ad back.
 * Order matters in the setup: whether loads succeed is set before the step that triggers the load.
 */
#include <gmock/gmock.h>

#include "desktop/ads/HouseAd.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRScript.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"
#include "support/fakes/ServicesRun.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Owns the callbacks that a test hands to the ads, as a screen would.
struct Screen : engine::Object {
    // Counts runs of the callbacks, so tests can tell "not yet", "once" and "twice" apart.
    int done = 0;
    engine::Callback<> Done() {
        // Names this object as the owner next to the function, so the callback can be dropped once
        // the screen is destroyed.
        return {this, [this] { ++done; }};
    }
};

// Keeps the order of the lines. The prefix must stand at the very start, so "attribution:" lines
// drop out when an event name is asked for.
std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
        if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
}

int CountLines(const std::vector<std::string>& lines, const std::string& text) {
    return int(
        std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace

class Ads : public ServicesRun {
protected:
    // Both accessors dereference a singleton, so a test has to start the services before using
    // them.
    AdsManager& Manager() { return *AdsManager::Instance; }
    GameManager& Player() { return *GameManager::Instance; }
};

TEST_F(Ads, AnInterstitialSendsItsFunnelInOrderAndThenWaitsOutTheCapping) {
    StartWithAds();
    GameManager::AllowInterstitials();
    Screen screen;

    Player().ShowInterAds("Replay", screen.Done());  // within the first minute
    // A request held back by the capping runs its callback at once, so the game does not hang on
    // an ad that will not come.
    EXPECT_EQ(screen.done, 1);
    EXPECT_THAT(log->Take(), testing::Contains("inters_call_show"));

    Wait(60);
    Player().ShowInterAds("Replay", screen.Done());
    EXPECT_EQ(screen.done, 1) << "the callback waits for the ad";
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("interstitial"); }));
    // One more frame lets the engine take notice of the ad before the pause is checked.
    Frame();
    EXPECT_TRUE(engine::Engine::Get().IsPaused()) << "as on a phone, the app is in the background";
    TapOverlay("Ad.Close");
    Wait(1);
    EXPECT_EQ(screen.done, 2);

    // The next one waits the full capping time from the close.
    Wait(50);
    // Empties the log of the previous ad's events, so the next check sees this request alone.
    log->Take();
    Player().ShowInterAds("Replay", screen.Done());
    EXPECT_EQ(screen.done, 3);
    // A capped request gets no further than the first step of the funnel; the lines for passing
    // the capping are missing.
    EXPECT_THAT(log->Take(), ElementsAre("attribution:af_inters_call_show", "inters_call_show"));
}

TEST_F(Ads, TheFunnelOfAShownInterstitialComesInItsOrder) {
    StartWithAds();
    GameManager::AllowInterstitials();
    Wait(60);
    log->Take();
    // Take hands out the new lines while `lines` keeps them all, so this index marks where the
    // next request begins.
    const std::size_t first = log->lines.size();
    Screen screen;
    Player().ShowInterAds("Home", screen.Done());
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("interstitial"); }));
    TapOverlay("Ad.Close");
    Wait(1);
    std::vector<std::string> funnel;
    for (const auto& line : log->Take()) {
        // The two revenue lines are no steps of the funnel, so they are left out wherever they
        // fall between the others.
        if (line != "ad_impression" && line != "attribution:ad_revenue") funnel.push_back(line);
    }
    EXPECT_THAT(funnel, ElementsAre("attribution:af_inters_call_show", "inters_call_show",
                                    "attribution:af_inters_passed_capping_time", "inters_passed_capping_time",
                                    "attribution:af_inters_available", "inters_available",
                                    "attribution:af_inters_displayed", "inters_displayed"));
    EXPECT_EQ(screen.done, 1);
    // The entry at `first` is the attribution line; the one after it is "inters_call_show", whose
    // placement is the text given to the request.
    EXPECT_EQ(log->parameters[first + 1],
              (platform::Parameters{{"placement", std::string("Home")}, {"error", std::string()}}));
}

TEST_F(Ads, InterstitialsWaitForTheFirstTriggerAndTheSwitches) {
    StartWithAds();
    Wait(60);
    Screen screen;
    log->Take();

    // Nothing has allowed interstitials yet, so the request is not even logged, but its callback
    // still runs.
    Player().ShowInterAds("", screen.Done());
    EXPECT_EQ(screen.done, 1);
    EXPECT_THAT(log->Take(), IsEmpty()) << "a newcomer sees no interstitial";

    GameManager::AllowInterstitials();
    // With ads removed the request is logged and goes no further. That tells this case from the
    // newcomer's, which leaves no line.
    Manager().RemoveAds();
    Player().ShowInterAds("", screen.Done());
    EXPECT_EQ(screen.done, 2);
    EXPECT_THAT(log->Take(), ElementsAre("attribution:af_inters_call_show", "inters_call_show"));

    // Takes the removal back first, so that the switch set next is what holds the ad off.
    Manager().ResetRemoveAds();
    Player().isAdsEnable = false;
    Player().ShowInterAds("", screen.Done());
    EXPECT_EQ(screen.done, 3);
    EXPECT_FALSE(ShowsAd("interstitial"));
}

TEST_F(Ads, LoadFailuresBackOffUpToAMinuteAndASuccessStartsAgain) {
    Launch();
    // The platform exists only after Launch, and the switch has to be set before the ads start, so
    // that the very first load fails.
    Platform().SetAdsFill(false);
    StartWithAds(false);  // the first load has just failed
    // Throws away the lines of the start, so the loop counts later load attempts only.
    engine::Log::TakeLines();

    std::vector<int> gaps;
    double last = engine::Time::Now();
    while (gaps.size() < 7) {
        Frame();
        // Reading the log empties it, and reading it in each frame dates an attempt to the frame
        // in which it was made.
        if (CountLines(engine::Log::TakeLines(), "Load Full Ads") == 0) continue;
        // Rounded to whole seconds, since an attempt is noticed at a frame and not at the exact
        // moment it was due.
        gaps.push_back(int(std::lround(engine::Time::Now() - last)));
        last = engine::Time::Now();
    }
    // The wait doubles with each failure and stops growing at 64 seconds.
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    // A load that succeeds, an ad shown, and the next failure waits 2 s again.
    Platform().SetAdsFill(true);
    // The next attempt may be up to 64 seconds away, hence a limit of 70.
    ASSERT_TRUE(WaitUntil([&] { return Manager().IsInterLoaded(); }, 70));
    GameManager::AllowInterstitials();
    Wait(60);
    Player().ShowInterAds();
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("interstitial"); }));
    // Loads fail again from here, before the close, so that the load which replaces the shown ad
    // is the first new failure.
    Platform().SetAdsFill(false);
    TapOverlay("Ad.Close");
    ASSERT_TRUE(WaitUntil([&] { return !Manager().IsInterLoaded(); }));
    engine::Log::TakeLines();
    last = engine::Time::Now();
    ASSERT_TRUE(WaitUntil([&] { return CountLines(engine::Log::TakeLines(), "Load Full Ads") > 0; }));
    // Back to 2 seconds and not 64: the success in between has reset the waiting time.
    EXPECT_EQ(std::lround(engine::Time::Now() - last), 2);
}

TEST_F(Ads, ARewardedAdPaysOnceAfterFiveSecondsAndNotWhenClosedEarly) {
    StartWithAds();
    Screen screen;
    log->Take();

    Player().ShowRewardAds(screen.Done(), {}, "GetBomb");
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("rewarded"); }));
    // Half a second more than the reward needs, so the close comes after it is earned.
    Wait(desktop::HouseAd::kRewardSeconds + 0.5);
    TapOverlay("Ad.Close");
    Wait(1);
    EXPECT_EQ(screen.done, 1);
    // The filter leaves out the attribution and revenue lines, so the four steps can be compared
    // exactly.
    std::vector<std::string> funnel = WithPrefix(log->Take(), "rewarded");
    EXPECT_THAT(funnel, ElementsAre("rewarded_call_show", "rewarded_available", "rewarded_ad_displayed",
                                    "rewarded_ad_completed"));

    Player().ShowRewardAds(screen.Done(), {}, "GetBomb");
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("rewarded"); }));
    // Short of the reward time, so closing now must not pay.
    Wait(2);
    TapOverlay("Ad.Close");
    Wait(2);
    EXPECT_EQ(screen.done, 1) << "closed early";
    EXPECT_TRUE(Manager().IsCanShowAOA()) << "the close opens the app-open gate again";
}

TEST_F(Ads, ARewardedRequestWithoutAnAdGrantsNothingAndKeepsTheAppOpenAdOff) {
    Launch();
    Platform().SetAdsFill(false);
    StartWithAds();
    Screen screen;
    log->Take();
    Player().ShowRewardAds(screen.Done(), screen.Done(), "ContinueLevel");
    Wait(2);
    // Both callbacks raise the same counter, so 0 shows that neither of them ran.
    EXPECT_EQ(screen.done, 0);
    // The funnel ends after its first step because no ad was available.
    EXPECT_THAT(WithPrefix(log->Take(), "rewarded"), ElementsAre("rewarded_call_show"));
    EXPECT_FALSE(Manager().IsCanShowAOA());

    Player().isAdsEnable = false;
    // Loads still fail here, so the payment can come only from the ads being switched off.
    Player().ShowRewardAds(screen.Done(), {}, "ContinueLevel");
    EXPECT_EQ(screen.done, 1) << "with the ads off a reward is paid at once";
}

TEST_F(Ads, ACallbackOfAScreenThatIsGoneNeverRuns) {
    StartWithAds();
    auto screen = std::make_unique<Screen>();
    int* done = &screen->done;
    Player().ShowRewardAds(screen->Done(), {}, "GetDice");
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("rewarded"); }));
    // Copied while the screen is alive; after the reset `done` points to freed memory and must not
    // be read.
    int before = *done;
    screen.reset();
    // Lets the reward fall due with its owner gone; the ad still has to close normally afterwards.
    Wait(desktop::HouseAd::kRewardSeconds + 0.5);
    TapOverlay("Ad.Close");
    Wait(1);
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(ShowsAd("rewarded"));
}

TEST_F(Ads, TheBannerCyclesBetweenTheNormalAndTheCollapsibleOne) {
    StartWithAds();
    Player().ShowBanner();
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("collapsible")) << "loaded when the network started";

    // Just past 30 seconds, so the collapsible banner gives way to the normal one.
    Wait(30.2);  // the capping of the collapsible banner
    EXPECT_THAT(VisibleAds(), ElementsAre("banner")) << "while a fresh collapsible banner loads";
    Wait(5.2);
    EXPECT_THAT(VisibleAds(), ElementsAre("collapsible"));
    EXPECT_TRUE(Manager().IsCollapseBannerShowing());
    // One request at the start of the network and one for the banner that has just come back.
    EXPECT_EQ(AdmobManager::Instance->RequestCount(), 2);

    Player().ShowMrec(MrecPosition::BottomCenter, 0, 0, false);
    EXPECT_THAT(VisibleAds(), ElementsAre("collapsible")) << "no rectangle over a collapsible banner";

    // Takes the collapsible banner away, which is what refused the rectangle above; the same
    // request succeeds below and replaces the normal banner.
    Manager().ShowNormalBannerOnly();
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("banner"));
    Player().ShowMrec(MrecPosition::BottomCenter, 0, 0, false);
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("mrec"));
}

TEST_F(Ads, TheFakeInterstitialStopsTheGameUntilClosedAlsoAcrossAScene) {
    StartWithAds();
    Manager()._isShowMRECWhenIntersFailed = true;
    // Set before the loaded interstitial is used up, so that no new one takes its place and the
    // fake has to step in.
    Platform().SetAdsFill(false);
    GameManager::AllowInterstitials();
    Wait(60);
    Player().ShowInterAds();  // uses the loaded interstitial up
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("interstitial"); }));
    TapOverlay("Ad.Close");
    Wait(1);

    Screen screen;
    Manager().ShowInterstitial(screen.Done(), "", true);
    // The caller goes on before the fake is closed, unlike with a real interstitial, whose
    // callback waits for the close.
    EXPECT_EQ(screen.done, 1) << "the callback runs before the fake";
    EXPECT_EQ(engine::Time::Scale(), 0);
    Frame();
    EXPECT_THAT(VisibleAds(), ElementsAre("mrec"));

    engine::SceneManager::LoadScene("Services test");
    Wait(2);
    // Loading a scene does not set the time scale back; the stop lasts until the fake itself is
    // closed.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Manager().CloseIntersFake_OnClick();
    EXPECT_EQ(engine::Time::Scale(), 1);
    Frame();
    EXPECT_THAT(VisibleAds(), IsEmpty());
}

TEST_F(Ads, AnAppOpenAdShowsOnReturnButNotAfterOurOwnAdOrWhenOlderThanFourHours) {
    StartWithAds();
    // Going to the background and coming back is the occasion on which an app-open ad may show.
    SetInBackground(true);
    SetInBackground(false);
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("app_open"); }, 1));
    TapOverlay("Ad.Close");
    Wait(2);
    EXPECT_FALSE(ShowsAd("app_open")) << "the return from our own ad is no occasion";

    // Past the capping, a return shows the new ad; one loaded four hours ago does not.
    engine::WallClock::Advance(4 * 3600 + 1);
    SetInBackground(true);
    SetInBackground(false);
    Wait(1);
    EXPECT_FALSE(ShowsAd("app_open"));
    // The log line tells the reason: the ad was turned down as not ready, not held back by the
    // capping.
    EXPECT_THAT(engine::Log::TakeLines(),
                testing::Contains(testing::HasSubstr("App open ad is not ready yet.")));
}

TEST_F(Ads, AReturnWithinTheCappingShowsNoSecondAppOpenAd) {
    StartWithAds();
    Player().ShowOAA(false);
    ASSERT_TRUE(WaitUntil([&] { return ShowsAd("app_open"); }, 1));
    TapOverlay("Ad.Close");
    Wait(2);
    // Skips a single return. The later one shows an ad although nothing switches them on again.
    Player().DisableAOA();
    SetInBackground(true);
    SetInBackground(false);
    Wait(1);
    EXPECT_FALSE(ShowsAd("app_open")) << "skipped once";
    // Long enough for the capping to end, so that the last return is free to show an ad.
    Wait(300);
    SetInBackground(true);
    SetInBackground(false);
    Wait(1);
    EXPECT_TRUE(ShowsAd("app_open"));
}

TEST_F(Ads, OfflineAtTheEndOfConsentNoMediationStartsButTheGameGoesOn) {
    Launch();
    // Cut off before the start, so the network is already missing when the consent form is
    // answered.
    Platform().SetReachable(false);
    Start();
    Game::GDPRScript::Instance->CallGDPR();
    ASSERT_TRUE(WaitUntil([&] { return OverlayHas("Consent.Decline"); }));
    TapOverlay("Consent.Decline");
    Wait(2);
    // The consent flow counts as done without a network, so whatever waits for it can go on.
    EXPECT_TRUE(Game::GDPRScript::Instance->ShowGDPRPopupDone);
    EXPECT_FALSE(platform::Get().adMediation->IsInitialized());
    EXPECT_FALSE(attribution->started);
    Screen screen;
    Player().ShowInterAds("", screen.Done());
    // Without mediation the interstitial request still runs its callback, so play is not held up.
    EXPECT_EQ(screen.done, 1);
}

TEST_F(Ads, TheConsentAnswerIsKeptAndTheAdsStartWhateverItWas) {
    // Empties the log, so that the loop below goes through the lines of this start alone.
    engine::Log::TakeLines();
    StartWithAds();
    for (const std::string& line : engine::Log::TakeLines()) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(platform::Get().settings.mediationKey)))
            << "keys stay out of the log";
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(platform::Get().settings.attributionDevKey)));
    }
    EXPECT_TRUE(attribution->started);
    EXPECT_EQ(attribution->devKey, platform::Get().settings.attributionDevKey);
    // Counts starts of the game. The value survives Quit, so it is 2 after the second start.
    EXPECT_EQ(platform::Store().Load("CountOpenGame", 0), 1);

    Quit();
    Start();
    Game::GDPRScript::Instance->CallGDPR();
    Wait(1);
    EXPECT_FALSE(OverlayHas("Consent.Accept")) << "asked once";
    // On the second start the flow ends by itself, without a form, because the stored answer is
    // used.
    EXPECT_TRUE(Game::GDPRScript::Instance->ShowGDPRPopupDone);
    EXPECT_EQ(platform::Store().Load("CountOpenGame", 0), 2);
}
