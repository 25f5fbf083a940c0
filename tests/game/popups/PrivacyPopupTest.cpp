/*
 * Drives the privacy popup through simulated pointer input on a small scene of its own: a camera,
 * a canvas, an opening button and the popup. One test opens and accepts it and looks for the
 * answer in the player's record, the store and a restarted game. The other clicks on the text and
 * reads the effect from the log lines and the list of opened addresses.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/popups/PrivacyText.h"
#include "platform/Platform.h"
#include "scenes/kit/Widgets.h"
#include "scenes/popups/PrivacyPopupView.h"
#include "support/GameTest.h"

namespace {

constexpr char kOpen[] = "PrivacyPopup.OpenPopup";
constexpr char kAccept[] = "PrivacyPopup.OnAcceptPrivacy";

/// A screen with a button that opens the privacy popup, as the settings would.
class PrivacyPopupTest : public GameTest {
protected:
    PrivacyPopupTest() {
        StartIn([](engine::Node& scene) {
            scene.AddChild("Camera").Add<engine::Camera>();
            engine::Node& canvas = scenes::AddCanvas(scene, "Canvas");
            engine::Node& opener =
                scenes::AddStretched(canvas, "Opener");  // beneath the popup, which comes last
            PrivacyPopup& privacy = scenes::AddPrivacyPopup(canvas);
            // Added last because its action needs the popup; it still lies beneath, since its
            // parent was added before the popup.
            scenes::AddButton(opener, scenes::Tone::Blue, "Privacy", {{0, -500}, {520, 150}},
                              scenes::OpensPrivacy(privacy));
        });
    }

    void OpenIt() {
        game->Tap(kOpen);
        game->Wait(0.5);
    }
    static PrivacyText& Note() {
        return *engine::Ref<PrivacyText>(engine::SceneManager::Find<PrivacyText>());
    }
    /// Clicks at a screen position of the game, counted from the bottom left,
    /// with that button.
    void ClickAt(engine::Vec2 screen, engine::PointerButton button = engine::PointerButton::Primary) {
        // The pointer is moved first, and press and release each get a frame of their own, so the
        // game meets them one after the other.
        engine::Input::FeedMove(screen);
        engine::Input::FeedPress(screen, button);
        game->Frame();
        engine::Input::FeedRelease(screen, button);
        game->Frame();
    }
    std::vector<std::string> IndexLines() {
        std::vector<std::string> found;
        // TakeLines empties the log, so a call reports only what was logged since the one before.
        for (const std::string& line : engine::Log::TakeLines()) {
            if (line.find("Index ") != std::string::npos) found.push_back(line);
        }
        return found;
    }
    const std::vector<std::string>& Opened() { return game->App().Platform().OpenedUrls(); }
};

TEST_F(PrivacyPopupTest, IsOpenedAndAcceptedThroughThePointer) {
    ASSERT_FALSE(game->CanTap(kAccept));
    // Tapped without OpenIt, whose wait would skip the growing phase that is checked next.
    game->Tap(kOpen);
    EXPECT_FALSE(game->CanTap(kAccept)) << "its controls take no clicks while it grows";
    game->Wait(0.5);
    ASSERT_TRUE(game->CanTap(kAccept));
    EXPECT_FALSE(game->CanTap(kOpen)) << "the open popup covers what lies beneath";
    game->Shot((folder / "privacy.png").string());

    game->Tap(kAccept);
    EXPECT_FALSE(Player().isFirstTimeOpen);
    EXPECT_THAT(platform::Store().Dump("UserData"), testing::HasSubstr("\"isFirstTimeOpen\":false"));
    game->Wait(0.5);
    EXPECT_FALSE(game->CanTap(kAccept));
    EXPECT_TRUE(game->CanTap(kOpen));

    // A new run must read the acceptance back from the store.
    StartIn();
    EXPECT_FALSE(Player().isFirstTimeOpen);
}

TEST_F(PrivacyPopupTest, TheLinkOpensThePolicyAndTheRestOfTheTextNothing) {
    OpenIt();
    engine::Text& text = *Note().privacyText;
    const auto link = text.LinkPosition(0);
    ASSERT_TRUE(link);
    // Throws away what was logged up to here, so the next read covers the click alone.
    IndexLines();

    ClickAt(*link, engine::PointerButton::Secondary);
    EXPECT_TRUE(IndexLines().empty()) << "another button does nothing at all";
    EXPECT_TRUE(Opened().empty());

    ClickAt(*link);
    EXPECT_THAT(IndexLines(), testing::ElementsAre(testing::EndsWith("Index 0")));
    EXPECT_THAT(Opened(), testing::ElementsAre(platform::Get().settings.privacyAddress));

    const engine::Rect area = text.GetRect().WorldRect();
    const auto camera = engine::Camera::Main();
    // A point 3% in from the left and 97% up, near the text's top left corner and off the link: in
    // an area 100 wide and 100 high it lies at 3, 97 from area.min.
    const engine::Vec2 corner = camera->WorldToScreen(area.min + area.Size() * engine::Vec2(0.03f, 0.97f));
    ClickAt(corner);
    EXPECT_THAT(IndexLines(), testing::ElementsAre(testing::EndsWith("Index -1")));
    EXPECT_EQ(Opened().size(), 1u);
}

}  // namespace
