/*
 * Runs the whole game to check the room that screens set aside for ads. One test opens three
 * popups with a place for a rectangle ad, first with loads that fail and then with loads that
 * succeed. The other switches between scenes with and without a banner strip. Both go through the
 * consent flow first, since the ads start from there, and then wait in game time for scenes and
 * popups to settle.
 */
#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "support/GameTest.h"

namespace {

constexpr char kPlaceholderText[] = "Ad loading…";

/// The places on the screens that ads take: the rectangle's below three popups, the banner's strip.
class AdPlaces : public GameTest {
protected:
    /// Through the consent form to home, with ad loads that succeed or not.
    void StartWithAds(bool fill) {
        LaunchAsRegular();
        // Set between launch and consent, so that the first loads already meet the chosen outcome.
        game->SetAdsFill(fill);
        ReachHomeWithAds();
    }
    // Loads the scene only if it is not active yet. The ASSERT inside leaves just this helper; the
    // calling test goes on after a timeout.
    void Open(const std::string& opener, const std::string& scene) {
        if (engine::SceneManager::ActiveSceneName() != scene) {
            engine::SceneManager::LoadScene(scene);
            ASSERT_TRUE(game->WaitUntil([&] { return engine::SceneManager::ActiveSceneName() == scene; }, 5));
            game->Wait(1.5);
        }
        game->Tap(opener);
        game->Wait(1);
    }
    // Compares whole entries, so a text that merely contains the words does not count.
    bool Shows(const std::string& text) { return std::ranges::count(game->Texts(), text) > 0; }
    bool ShowsAd(const std::string& format) { return std::ranges::count(game->Ads(), format) > 0; }
};

struct Popup {
    const char* opener;
    const char* scene;
    const char* close;
};

// The control that closes a popup is not always named after its opener: both setting popups close
// through "SettingPopup.ClosePopup".
constexpr Popup kRectanglePopups[] = {
    {"SettingPopup.Open", "Home", "SettingPopup.ClosePopup"},
    {"TargetCircle.Open", "Game", "TargetCircle.ClosePopup"},
    {"SettingPopupIngame.Open", "Game", "SettingPopup.ClosePopup"},
};

TEST_F(AdPlaces, ARectangleThatNeverLoadedLeavesAPlaceholderInItsPlaceAndOneThatDidReplacesIt) {
    // Both outcomes run in one test, the game being launched anew for the second.
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "ads fill" : "ads fail");
        StartWithAds(fill);
        // Makes sure that the load had the intended outcome, as the placeholder below depends on
        // it.
        ASSERT_EQ(AdsManager::Instance->IsMrecLoaded(), fill);
        for (const Popup& popup : kRectanglePopups) {
            SCOPED_TRACE(popup.opener);
            Open(popup.opener, popup.scene);
            EXPECT_EQ(Shows(kPlaceholderText), !fill);
            if (!fill) EXPECT_FALSE(ShowsAd("mrec"));
            game->Tap(popup.close);
            game->Wait(1);
            EXPECT_FALSE(Shows(kPlaceholderText)) << "it goes with its popup";
        }
    }
}

TEST_F(AdPlaces, TheBannerIsWantedWhileAScreenWithItsStripIsUp) {
    StartWithAds(true);
    // An empty scene has no strip that could ask for the banner.
    engine::SceneManager::Register("Bare", [](engine::Node&) {});
    for (const char* scene : {"Home", "Game"}) {
        SCOPED_TRACE(scene);
        engine::SceneManager::LoadScene(scene);
        game->Wait(1);
        EXPECT_TRUE(AdsManager::Instance->IsBannerShow());
        // Either format will do, because the manager switches between the two over time.
        EXPECT_TRUE(ShowsAd("banner") || ShowsAd("collapsible"));
        engine::SceneManager::LoadScene("Bare");
        game->Wait(1);
        EXPECT_FALSE(AdsManager::Instance->IsBannerShow());
        EXPECT_FALSE(ShowsAd("banner") || ShowsAd("collapsible")) << "a screen without a strip has no banner";
    }
}

}  // namespace
