#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

/// The home screen of a player who has been here before, on a clock that the test sets. Ads are
/// switched off, so that every rewarded step pays at once; tests of the ads themselves boot instead.
class HomeTest : public GameTest {
protected:
    static constexpr double kPopupTween = 0.5;  ///< Time for a popup to open or close.

    explicit HomeTest(engine::DateTime now = engine::DateTime(2030, 5, 10, 14, 0, 0)) { options.now = now; }

    /// `prepare` runs on the store before the scene is built.
    template <class Prepare>
    void StartHome(Prepare prepare) {
        LaunchAsRegular();
        prepare(platform::Store());
        platform::Store().Commit();
        StartAt("Home");
        GameManager::Instance->isAdsEnable = false;
        game->Wait(kPopupTween);
    }
    void StartHome() {
        StartHome([](platform::SaveStore&) {});
    }

    /// Taps a control and lets what it opens settle.
    void Press(const std::string& control) {
        game->Tap(control);
        game->Wait(kPopupTween);
    }
    bool Shows(const std::string& control) { return game->CanTap(control); }
    bool ShowsText(const std::string& text) {
        const auto texts = game->Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int Coins() { return Player().currentCoin; }
};
