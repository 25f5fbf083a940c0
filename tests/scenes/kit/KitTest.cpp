/*
 * Builds a small scene from the shared button and popup helpers and plays it through the game
 * driver, checking control names, clicks and how a popup opens and closes. The fixture's
 * constructor starts the scene, so every test finds it running. Taps change a counter component,
 * which the tests read through a pointer that the scene's builder fills in.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "scenes/kit/Popups.h"
#include "support/GameTest.h"

namespace {

using engine::Popup;

/// Stands in for a screen's controller.
class Counter : public engine::Component {
public:
    void Add(int amount) { count += amount; }
    int count = 0;
};

/// A canvas with two buttons on a counter, an opener of a framed popup, and a scene popup's frame.
class Kit : public GameTest {
protected:
    Kit() {
        StartIn([this](engine::Node& scene) {
            scene.AddChild("Camera").Add<engine::Camera>();
            engine::Node& canvas = scenes::AddCanvas(scene, "Canvas");
            counter = &canvas.Add<Counter>();
            scenes::AddButton(canvas, scenes::Tone::Green, "Add", {{0, -300}, {520, 150}},
                              ACTION(*counter, Counter, Add, 1), "icons/plus");
            // Adds 10 where the first button adds 1, so the total tells which of the two was
            // tapped.
            scenes::AddRoundButton(canvas, scenes::Tone::Blue, "icons/settings",
                                   {{-100, -100}, engine::Vec2(140), scenes::kTopRight},
                                   ACTION(*counter, Counter, Add, 10));
            scenes::AddButton(
                canvas, scenes::Tone::Blue, "Open", {{0, -600}, {520, 150}},
                scenes::Opens(canvas, "TestPopup", [](engine::Node& root) -> engine::Popup& {
                    auto& popup = root.Add<engine::Popup>();
                    const scenes::Panel panel = scenes::DressPopup(popup, "Framed", {{0, 0}, {800, 700}});
                    scenes::AddCloseButton(panel.node, ACTION(popup, Popup, Close));
                    return popup;
                }));
            // Nothing opens this popup, so its title must stay out of the visible texts.
            auto& scenePopup = canvas.AddChild("ScenePopup").Add<PopupBase>();
            scenes::DressPopup(scenePopup, "Hidden", {{0, 0}, {800, 700}});
        });
    }

    // Points into the running scene and owns nothing, so it is good only while that scene lives.
    Counter* counter = nullptr;
};

TEST_F(Kit, ButtonsAreNamedAfterTheirOperationAndClick) {
    EXPECT_THAT(game->Controls(),
                testing::UnorderedElementsAre("Counter.Add", "Counter.Add", "TestPopup.Open"));
    // Takes away the sounds played so far, so that the click found below comes from the taps.
    engine::Engine::Use<engine::Audio>().TakePlayed();
    game->Tap("Counter.Add");
    // Both buttons share one name, and "#1" picks the second: 1 + 10 gives 11, while tapping one
    // button twice would give 2 or 20.
    game->Tap("Counter.Add#1");
    EXPECT_EQ(counter->count, 11);
    EXPECT_THAT(engine::Engine::Use<engine::Audio>().TakePlayed(), testing::Contains("sfx_ui_click"));
    EXPECT_THAT(game->Texts(), testing::Not(testing::Contains("Hidden")))
        << "a dressed scene popup starts closed";
}

TEST_F(Kit, AnOpenerMakesAFramedPopupThatItsCloseButtonTakesAway) {
    game->Tap("TestPopup.Open");
    game->Wait(0.5);
    EXPECT_THAT(game->Controls(), testing::ElementsAre("Popup.Close"));
    EXPECT_THAT(game->Texts(), testing::Contains("Framed"));

    game->Tap("Popup.Close");
    // Checked with no wait after the tap, to catch the popup while it is still closing.
    EXPECT_FALSE(game->CanTap("Popup.Close")) << "a closing popup takes no input";
    EXPECT_FALSE(game->CanTap("TestPopup.Open")) << "and still covers the screen";
    game->Wait(0.5);
    EXPECT_THAT(game->Texts(), testing::Not(testing::Contains("Framed")));
    game->Tap("TestPopup.Open");
    game->Wait(0.5);
    EXPECT_TRUE(game->CanTap("Popup.Close")) << "each opening makes it anew";
}

}  // namespace
