/*
 * Runs the transition layer's opening, closing, highlight and fades on the engine's clock. The
 * iris is a mask whose size is the visible opening, and the canvas group's two flags decide
 * whether the layer or the screen beneath takes input. The close event and the callbacks write
 * into one list, so the tests can check their order as well as their presence.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/transition/ScreenTransitionManager.h"

namespace {

/// The transition layer with its iris, half open, and a record of what it reported.
class ScreenTransition : public testing::Test {
protected:
    ScreenTransition() {
        engine::Node& root = engine::SceneManager::CreateNode("Transition");
        manager = root.Add<Velmora::ScreenTransitionManager>();
        engine::Node& layer = root.AddChild("Layer");
        manager->canvasGroup = layer.Add<engine::CanvasGroup>();
        manager->currentMask = layer.AddChild("Iris").Add<engine::RectTransform>();
        manager->currentMask->SetSizeDelta({600, 600});
        // The event is recorded in the same list as the callbacks passed to the calls; that is
        // what makes "closed" before "ended" testable.
        manager->OnCloseTransitionAnimationCompleted.Subscribe(manager.Get(),
                                                               [this] { heard.push_back("closed"); });
    }

    engine::Callback<> Note(std::string what) {
        // The text is captured by copy, since the callback runs frames after Note has returned.
        return {manager.Get(), [this, what] { heard.push_back(what); }};
    }
    void Run(float seconds) {
        for (int frames = int(seconds * 60 + 0.5f); frames > 0; --frames) _engine.Frame();
    }
    engine::Vec2 Iris() const { return manager->currentMask->SizeDelta(); }
    bool TakesInput() const {
        return manager->canvasGroup->interactable && manager->canvasGroup->blocksRaycasts;
    }
    // Not the plain opposite of TakesInput: a layer with one flag on and one off satisfies
    // neither, so a half-done switch fails both checks.
    bool LetsInputThrough() const {
        return !manager->canvasGroup->interactable && !manager->canvasGroup->blocksRaycasts;
    }

    // Must come before the manager reference: members are built in this order and destroyed in
    // reverse.
    engine::Engine _engine;
    engine::Ref<Velmora::ScreenTransitionManager> manager;
    std::vector<std::string> heard;
};

TEST_F(ScreenTransition, OpeningTheIrisLetsTheScreenBeneathTakeInput) {
    manager->StartScene(Note("opened"));
    Run(0.5f);
    EXPECT_TRUE(heard.empty());
    Run(0.6f);
    EXPECT_EQ(Iris(), engine::Vec2(1300));
    EXPECT_TRUE(LetsInputThrough());
    EXPECT_THAT(heard, testing::ElementsAre("opened"));
}

TEST_F(ScreenTransition, ClosingReportsItsEventBeforeItsCallback) {
    manager->StartScene(Note("opened"));
    Run(1.1f);
    manager->EndScene(Note("ended"));
    Run(0.6f);
    EXPECT_EQ(Iris(), engine::Vec2(0));
    EXPECT_TRUE(TakesInput());
    EXPECT_THAT(heard, testing::ElementsAre("opened", "closed", "ended"));
}

TEST_F(ScreenTransition, AHighlightOfNoSizeEndsAsAClosing) {
    // No highlight size has been set yet, so the iris shrinks to 0, and the close event fires
    // ahead of the callback. With 300 by 200 set, the iris stops at that size.
    manager->HighLightArea(Note("highlighted"));
    Run(0.6f);
    EXPECT_EQ(Iris(), engine::Vec2(0));
    EXPECT_TRUE(TakesInput());
    EXPECT_THAT(heard, testing::ElementsAre("closed", "highlighted"));

    manager->currentHighLightSize = {300, 200};
    manager->HighLightArea(Note("highlighted"));
    Run(0.6f);
    EXPECT_EQ(Iris(), engine::Vec2(300, 200));
}

TEST_F(ScreenTransition, ALaterFadeStopsTheEarlierWithoutItsEnd) {
    manager->canvasGroup->alpha = 0;
    manager->Fade(1, 1, Note("faded in"));
    Run(0.5f);
    const float reached = manager->canvasGroup->alpha;
    EXPECT_GT(reached, 0.2f);
    manager->FadeOut(0.5f);
    // One second runs past the point where the first fade, half done, would have ended, so a late
    // "faded in" would show up here.
    Run(1);
    EXPECT_TRUE(heard.empty()) << "the stopped fade never completes";
    EXPECT_FLOAT_EQ(manager->canvasGroup->alpha, 0);
    EXPECT_TRUE(LetsInputThrough());

    manager->FadeIn(0.2f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(manager->canvasGroup->alpha, 1);
    EXPECT_TRUE(TakesInput());
}

}  // namespace
