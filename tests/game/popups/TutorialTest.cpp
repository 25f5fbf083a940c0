/*
 * Puts the two lessons and the spotlight mask into running games and checks when each appears and
 * goes away. The lesson tests start the same game or scene twice, so what the first run saved
 * decides what the second one shows. The mask test reads its alpha at chosen moments instead.
 * Waits are in game time, and each check depends on the waits before it.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/popups/FocusMask.h"
#include "game/popups/Tutorial_Gameplay.h"
#include "game/popups/Tutorial_Home.h"
#include "platform/Platform.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Buttons.h"
#include "support/GameTest.h"

namespace {

class Tutorials : public GameTest {
protected:
    // Needs both an active node and an alpha above one half, so a canvas that has faded out counts
    // as hidden even while its node is still active.
    bool LessonShown() {
        const auto& lesson = The<Tutorial::Tutorial_Gameplay>();
        return lesson.canvas->GetNode().IsActiveSelf() && lesson.canvas->alpha > 0.5f;
    }
};

TEST_F(Tutorials, TheFirstGameTeachesUntilTheFirstNewPressAndNeverAgain) {
    Launch();
    game->Press({270, 500});  // held from before the lesson opens
    StartAt("Game");
    game->Wait(1);
    EXPECT_TRUE(LessonShown());
    // The call passes true, so a false result comes from the store.
    EXPECT_FALSE(platform::Store().Load("Tutorial_Gameplay", true)) << "stored before it shows";
    game->Wait(1);
    EXPECT_TRUE(LessonShown()) << "a press that began earlier doesn't count";
    game->Release();
    game->Press({270, 500});
    game->Release();
    game->Wait(0.5);
    EXPECT_FALSE(LessonShown());

    // Nothing is pressed after this second start, so the saved flag alone must keep the lesson
    // away.
    StartAt("Game");
    game->Wait(1);
    EXPECT_FALSE(LessonShown());
}

TEST_F(Tutorials, TheHomeLessonDimsAllButTheButtonOnceAndRelabelsIt) {
    // Both passes build the same scene. What the first leaves in the store makes the second
    // differ.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first visit" : "second visit");
        StartIn([](engine::Node& scene) {
            scene.AddChild("Main Camera").Add<engine::Camera>();
            engine::Node& canvas = scenes::AddCanvas(scene, "Canvas");
            engine::Node& score = scenes::AddRect(canvas, "Score", {{0, 600}, {400, 120}});
            engine::Node& logo = scenes::AddRect(canvas, "Logo", {{0, 400}, {400, 120}});
            logo.SetActive(false);
            const scenes::StyledButton play = scenes::AddButton(
                canvas, scenes::Tone::Green, "Play", {{0, -300}, {500, 160}}, {"HomeController.NewGame", {}});
            scenes::AddHomeTutorial(canvas, play.node, score, logo, play.node, *play.label);
        });
        game->Wait(1.5);
        const auto& lesson = The<Tutorial::Tutorial_Home>();
        EXPECT_EQ(lesson.canvas->GetNode().IsActiveSelf(), first);
        // The button is made with the label "Play", so "PLAY GAME" can only come from the lesson.
        // On the second visit the comparison must be false.
        EXPECT_EQ(lesson.playText->GetText() == "PLAY GAME", first);
        EXPECT_EQ(lesson.handTap->IsActiveSelf(), first);
        EXPECT_FALSE(lesson.deactiveUser->IsActiveSelf()) << "input is given back";
        EXPECT_FALSE(platform::Store().Load("Tutorial_Home", true));
    }
}

TEST_F(Tutorials, TheSpotlightFadesInASecondAfterItIsMade) {
    StartIn([](engine::Node& scene) { scenes::AddFocusMask(scenes::AddCanvas(scene, "Canvas")); });
    FocusMask& mask = The<FocusMask>();
    // Alpha is still 0 after 0.9 seconds and full after 1.4, so the whole fade must fall between
    // those two moments.
    game->Wait(0.9);
    EXPECT_FLOAT_EQ(mask.canvas->alpha, 0);
    game->Wait(0.5);
    EXPECT_FLOAT_EQ(mask.canvas->alpha, 1);
    mask.DeactiveMask();
    game->Wait(0.5);
    EXPECT_FALSE(mask.GetNode().IsActiveSelf());
}

}  // namespace
