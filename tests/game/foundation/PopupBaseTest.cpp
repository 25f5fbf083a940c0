/*
 * Drives a popup through opening and closing frame by frame and checks its layer, fade, panel
 * scale and input blocking. The isProcessing flag acts as a latch: while an animation runs,
 * further requests are dropped and not queued. The tests look at the state right after a request,
 * midway and after the end.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/PopupBase.h"

namespace {

/// A popup with its layer and panel, closed, on the engine's clock.
class PopupBaseTest : public testing::Test {
protected:
    // SetDefault comes last because the closed state is put on the canvas and panel assigned just
    // before it.
    PopupBaseTest() {
        engine::Node& root = engine::SceneManager::CreateNode("Popup");
        popup = root.Add<PopupBase>();
        engine::Node& layer = root.AddChild("Layer");
        popup->canvas = layer.Add<engine::CanvasGroup>();
        popup->popup = layer.AddChild("Panel").Add<engine::RectTransform>();
        popup->SetDefault();
    }

    void Run(float seconds) {
        // Turns seconds into frames at 60 a second; the added half rounds, so 0.1 gives 6 frames
        // and 0.3 gives 18 despite float error.
        for (int frames = int(seconds * 60 + 0.5f); frames > 0; --frames) _engine.Frame();
    }
    bool LayerShown() const { return popup->canvas->GetNode().IsActiveSelf(); }
    float PanelScale() const { return popup->popup->GetNode().LocalScale().x; }
    void ExpectOpen() const {
        EXPECT_TRUE(LayerShown());
        EXPECT_FLOAT_EQ(popup->canvas->alpha, 1);
        EXPECT_FLOAT_EQ(PanelScale(), 1);
        EXPECT_FALSE(popup->isProcessing);
        EXPECT_TRUE(popup->canvas->blocksRaycasts);
    }

    // Declared before the popup reference so that it is built first and destroyed last.
    engine::Engine _engine;
    engine::Ref<PopupBase> popup;
};

TEST_F(PopupBaseTest, OpensWithAFadeAndAScaleAndLetsClicksThroughMeanwhile) {
    popup->OpenPopup();
    EXPECT_TRUE(LayerShown());
    EXPECT_TRUE(popup->isProcessing);
    EXPECT_FALSE(popup->canvas->blocksRaycasts);
    Run(0.1f);
    EXPECT_GT(popup->canvas->alpha, 0);
    EXPECT_LT(popup->canvas->alpha, 1);
    EXPECT_FALSE(popup->canvas->blocksRaycasts);
    Run(0.2f);
    ExpectOpen();
}

TEST_F(PopupBaseTest, ClosesToItsDefaultState) {
    popup->OpenPopup();
    Run(0.3f);
    popup->ClosePopup();
    EXPECT_TRUE(popup->isProcessing);
    EXPECT_FALSE(popup->canvas->blocksRaycasts);
    Run(0.3f);
    EXPECT_FALSE(LayerShown());
    EXPECT_FLOAT_EQ(popup->canvas->alpha, 0);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    EXPECT_FALSE(popup->isProcessing);
    EXPECT_TRUE(popup->canvas->blocksRaycasts) << "ready for the next opening";
}

TEST_F(PopupBaseTest, RequestsDuringAnAnimationAreDropped) {
    popup->OpenPopup();
    Run(0.1f);
    popup->OpenPopup();
    popup->ClosePopup();
    // Long enough for the first opening to end and for a queued close to show itself; the popup
    // must still be open.
    Run(0.3f);
    ExpectOpen();
}

TEST_F(PopupBaseTest, OpeningAnOpenPopupGrowsThePanelAgainUnderAnOpaqueLayer) {
    popup->OpenPopup();
    Run(0.3f);
    // The fade does not start over: alpha stays 1 while the panel drops to scale 0 and grows
    // again.
    popup->OpenPopup();
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    Run(0.1f);
    EXPECT_FLOAT_EQ(popup->canvas->alpha, 1);
    Run(0.2f);
    ExpectOpen();
}

TEST_F(PopupBaseTest, ClosingAClosedPopupStaysUnseenAndHoldsTheLatch) {
    popup->ClosePopup();
    EXPECT_FALSE(LayerShown());
    Run(0.1f);
    // Asked 6 frames into the unseen closing, so it is lost. After 12 more the latch is free and
    // the same request works.
    popup->OpenPopup();
    EXPECT_FALSE(LayerShown()) << "the latch drops the opening";
    Run(0.2f);
    EXPECT_FALSE(popup->isProcessing);
    popup->OpenPopup();
    Run(0.3f);
    ExpectOpen();
}

}  // namespace
