/*
 * Follows popups from opening to removal and a scene transition through its fade. The fixture
 * gives an opener a template that builds the popup's content, and the tests tap fixed screen
 * points before, during and after closing. A popup outlives its Close call for some frames, so
 * tests hold it in a Ref, which turns empty once the popup is gone. The transition test looks at
 * the same button beneath to see that input is blocked.
 */
#include "engine/ui/Popup.h"

#include "UiFixture.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/SceneTransition.h"

namespace engine {
namespace {

/// Hears clicks without being a control, as a tile of a list would.
class ClickCounter : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

/// A button "Beneath" on the canvas and an opener of a popup whose panel holds the button "Inside".
class Popups : public UiFixture {
protected:
    Popups() {
        beneath = &AddButton("Beneath", {0, 600});
        opener = &canvas->GetNode().Add<PopupOpener>();
        // Runs when a popup is opened, not here. It captures the fixture because AddRect and
        // AddButton belong to it, so the opener must not call it after the test has ended.
        opener->popupTemplate = [this](Node& root) -> Popup& {
            Popup& popup = root.Add<Popup>();
            Node& panel = AddRect("Panel", {0, 0}, {700, 500}, &root);
            panel.Add<Image>().raycastTarget = true;
            popup.panel = panel;
            AddButton("Inside", {0, 0}, {300, 150}, &panel).GetNode().Add<ControlName>("Test.Inside");
            Node& tile = AddRect("Tile", {0, -180}, {300, 100}, &panel);
            // Without a raycast target of its own the tile would get no pointer events, as
            // ClickCounter has nothing to be hit by.
            tile.Add<Image>().raycastTarget = true;
            tile.Add<ClickCounter>();
            return popup;
        };
        Run();
    }
    // Fixed points rather than ScreenOf, because they are tapped while the popup's nodes are on
    // their way out.
    Vec2 InsidePoint() { return {270, 480}; }  // the middle of the screen
    // The tile lies 180 canvas units below the middle, which is 90 pixels on this screen.
    Vec2 TilePoint() { return {270, 480 - 90}; }
    int TileClicks(const Ref<Popup>& popup) { return popup->GetNode().GetInChildren<ClickCounter>()->clicks; }
    Vec2 BeneathPoint() { return ScreenOf(beneath->GetNode()); }

    Button* beneath;
    PopupOpener* opener;
};

TEST_F(Popups, AnOpenPopupTakesClicksAndCoversWhatIsBeneath) {
    const Ref<Popup> popup = opener->OpenPopup();
    EXPECT_EQ(opener->OpenPopup(), popup) << "a second opening gives the same popup";
    Run(30);
    Tap(InsidePoint());
    Tap(BeneathPoint());
    Tap(TilePoint());
    EXPECT_EQ(clicks["Inside"], 1);
    EXPECT_EQ(TileClicks(popup), 1);
    EXPECT_EQ(clicks["Beneath"], 0) << "the backdrop blocks";
    // The tile takes clicks but is no control, so it is not listed, and "Beneath" is covered by
    // the backdrop.
    ASSERT_EQ(ReachableControls().size(), 1u);
    EXPECT_EQ(ReachableControls()[0].name, "Test.Inside");
}

TEST_F(Popups, AClosingPopupTakesNoClicksAndThenLeavesNothingBehind) {
    const Ref<Popup> popup = opener->OpenPopup();
    Run(30);
    popup->Close();
    // A second Close during the first has to be harmless.
    popup->Close();
    Run(2);
    // Still there two frames later, so the taps below really meet a closing popup and not an empty
    // screen.
    ASSERT_TRUE(popup);
    Tap(InsidePoint());
    Tap(BeneathPoint());
    Tap(TilePoint());
    EXPECT_EQ(clicks["Inside"], 0);
    EXPECT_EQ(TileClicks(popup), 0) << "not even what hears clicks without being a control";
    EXPECT_EQ(clicks["Beneath"], 0);
    EXPECT_TRUE(ReachableControls().empty());

    Run(30);
    EXPECT_FALSE(popup);
    Tap(BeneathPoint());
    EXPECT_EQ(clicks["Beneath"], 1) << "the backdrop went with the popup";
    // The old Ref is empty by now, so this shows that the opener gives a live popup again.
    EXPECT_NE(opener->OpenPopup(), popup);
}

TEST_F(Popups, ASceneTransitionBlocksInputAndIgnoresASecondRequest) {
    SceneManager::Register("Next", [](Node& scene) { scene.AddChild("NextMarker"); });
    auto& transition = canvas->GetNode().Add<SceneTransition>();
    transition.scene = "Next";
    transition.duration = 0.5f;
    transition.PerformTransition();
    Run();
    EXPECT_TRUE(SceneTransition::IsRunning());
    Tap(BeneathPoint());
    EXPECT_EQ(clicks["Beneath"], 0);

    // No scene of this name is registered in the test; the name of the active scene further down
    // shows that the request had no effect.
    transition.scene = "Elsewhere";
    transition.PerformTransition();  // ignored
    // The scene changes during these frames and the canvas belonged to the old one, so from here
    // on the test asks static functions and no longer touches `transition`.
    Run(20);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_TRUE(SceneTransition::IsRunning()) << "the fade lifts in the new scene";
    Run(20);
    EXPECT_FALSE(SceneTransition::IsRunning());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

}  // namespace
}  // namespace engine
