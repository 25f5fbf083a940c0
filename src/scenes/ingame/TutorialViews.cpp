#include <algorithm>
#include <cmath>

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteSwapper.h"
#include "engine/ui/Text.h"
#include "game/popups/TutorialHandClick.h"
#include "game/popups/Tutorial_Gameplay.h"
#include "game/popups/Tutorial_Home.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace scenes {

Tutorial::Tutorial_Gameplay& AddGameplayTutorial(engine::Node& popups) {
    auto& lesson = popups.AddChild("TutorialGameplay").Add<Tutorial::Tutorial_Gameplay>();
    engine::Node& panel = DressBarePopup(lesson, {{0, 0}, {1080, 1920}});
    panel.SetLocalScale(1);  // it fades in, without the usual growth
    // It goes at the first press anywhere, and the press goes on to the game beneath.
    lesson.canvas->blocksRaycasts = false;
    AddImage(panel, kLessonCardArt, {{0, 280}, {900, 360}});
    AddLabel(panel, "Drag to aim, let go to drop", {{0, 360}, {820, 90}}, Ink(kTitleText * 0.85f));
    AddLabel(panel, "Two alike merge into the next one. Keep the pile below the line!",
             {{0, 240}, {820, 150}}, Paragraph(kBodyText));
    AddIcon(panel, "ui/hand", {{120, -80}, {200, 200}});
    return lesson;
}

namespace {

/// The pointing hand's two moves: a slow bob while it waits, and a press into the button.
void AddHandTaps(engine::Image& hand) {
    engine::Node& node = hand.GetNode();
    auto& animator = node.Add<engine::Animator>();
    animator.AddState("clickIdle", [&node](float seconds) {
        node.SetLocalScale(1 + 0.05f * std::sin(seconds * 2 * engine::kPi));
    });
    animator.AddState("click", [&node](float seconds) {
        const float press = std::min(seconds / 0.3f, 1.f);
        node.SetLocalScale(1 - 0.15f * std::sin(press * engine::kPi));
    });
    auto& taps = node.Add<Tutorial::TutorialHandClick>();
    taps.clickFX = animator;
    taps.hand = hand;
}

}  // namespace

void AddHomeTutorial(engine::Node& canvas, engine::Node& newGameButton, engine::Node& statScore,
                     engine::Node& logo, engine::Node& playButton, engine::Text& playText) {
    auto& lesson = canvas.AddChild("TutorialHome").Add<Tutorial::Tutorial_Home>();
    engine::Node& panel = DressBarePopup(lesson, {{0, 0}, {1080, 1920}});
    panel.Get<engine::RectTransform>()->Stretch();  // its dim reaches the edges of any screen shape
    // The dark layer, with its hole over the button, lies under the lesson's words.
    engine::Image& dim = AddStretched(panel, "Dim").Add<engine::Image>();
    dim.color = kBackdrop;
    dim.raycastTarget = true;
    auto& hole = AddRect(panel, "Hole", {}).Add<engine::CutoutMask>();
    hole.shape = Art("ui/button_green");  // the button's own outline, a little wider
    hole.margin = 18;
    dim.cutout = hole;
    lesson.unmask = hole;
    lesson.newGameBtn = newGameButton.Get<engine::RectTransform>();
    // The lesson puts the holder on the button's centre; the hand points there from below and to
    // the right, so that the button's words stay in view.
    engine::Node& handHolder = AddRect(panel, "Hand", {{0, 0}, {200, 200}});
    engine::Image& hand = AddIcon(handHolder, "ui/hand", {{140, -115}, {200, 200}});
    lesson.handTap = handHolder;
    lesson.handTap->SetActive(false);
    AddHandTaps(hand);
    engine::Node& blocker = AddStretched(canvas, "TutorialBlocker");
    blocker.Add<engine::Image>().color = kWhite.WithAlpha(0);
    blocker.Get<engine::Image>()->raycastTarget = true;
    blocker.SetActive(false);
    lesson.deactiveUser = blocker;
    lesson.statScore = statScore;
    lesson.logo = logo;
    lesson.playButton = playButton.GetOrAdd<engine::SpriteSwapper>();
    lesson.playText = playText;
}

}  // namespace scenes
