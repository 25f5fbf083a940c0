#include "engine/ui/ControlName.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "game/foundation/SceneNames.h"
#include "game/home/HomeController.h"
#include "game/home/HomeTheme.h"
#include "game/home/NewGamePopup.h"
#include "game/home/daily/DailyRewardManager.h"
#include "game/home/ranking/RankingPopup.h"
#include "game/home/shop/ShopController.h"
#include "game/home/wheel/DailySpinPopup.h"
#include "game/popups/Tutorial_Home.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Buttons.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kLogo{690, 460};
constexpr engine::Vec2 kScoreCard{780, 440};
constexpr engine::Vec2 kPicture{216, 384};  ///< The screen's own shape.
constexpr engine::Vec2 kPlay{640, 200};
constexpr float kFeature = 190;
constexpr float kFeatureRow = HomeScreen::kBannerStrip + 40 + kFeature / 2 + 50;
constexpr float kPlayRow = kFeatureRow + kFeature / 2 + 80 + kPlay.y / 2;

}  // namespace

void AddHomeBackground(HomeScreen& home) {
    engine::Node& canvas = home.canvas;
    engine::Image& picture = AddImage(canvas, "", {{0, 0}, {1536, 2340}});
    picture.GetNode().name = "Background";
    auto& theme = picture.GetNode().Add<HomeTheme>();
    theme.themeImage = picture;
}

namespace {

/// The best score, beside the picture of the last game's end.
engine::Node& AddScoreCard(engine::Node& canvas, HomeController& home) {
    engine::Node& card = AddImage(canvas, "ui/card", {{0, 40}, kScoreCard}).GetNode();
    card.name = "Score";
    const float left = -kScoreCard.x / 2 + 40 + kPicture.x / 2;
    AddImage(card, "ui/rounded", {{left, 0}, kPicture + 16.f}).color = kInk;
    auto& picture = AddRect(card, "LastGame", {{left, 0}, kPicture}).Add<engine::RawImage>();
    picture.texture = Art("backgrounds/day_thumb");
    home.lastScreenShot = picture;
    const float right = left + kPicture.x / 2 + (kScoreCard.x - kPicture.x - 40) / 2;
    AddIcon(card, "icons/trophy", {{right, 110}, engine::Vec2(150)});
    AddLabel(card, "BEST SCORE", {{right, -10}, {420, 64}}, Ink(kBodyText));
    home.hightScoreText = AddLabel(card, "0", {{right, -100}, {440, 110}}, Outlined(96, kAmber));
    return card;
}

void AddFeature(engine::Node& row, float x, std::string_view icon, std::string label, Action action) {
    engine::Image& face = AddIcon(row, icon, {{x, 30}, engine::Vec2(kFeature)});
    MakeButton(face.GetNode(), std::move(action));
    AddLabel(face.GetNode(), std::move(label), {{0, -kFeature / 2 - 20}, {250, 60}}, Outlined(kBodyText));
}

/// The icon and the label sit together in the button's middle as a row that follows the label's
/// text, so that the lesson's longer label is centred as well as the usual one.
void CentrePlayLabel(StyledButton& button, std::string text) {
    constexpr float kGap = 14;
    constexpr float kFaceLift = 8;  // the face stands above the button's lip
    const float side = button.icon->GetRect().Size().x;
    button.icon->GetNode().Add<engine::LayoutElement>().SetPreferredSize(engine::Vec2(side));
    auto& row = button.node.Add<engine::HorizontalLayoutGroup>();
    row.spacing = kGap;
    row.controlChildWidth = true;  // the label takes its text's width, the icon its element's
    row.padding.bottom = 2 * kFaceLift;
    button.label->SetText(std::move(text));
}

/// The lesson's layer also carries the popups' backdrop, which would catch the tap meant for the
/// button: it gets the same hole as the lesson's dark layer.
void OpenTheLessonsHole(engine::Node& popups) {
    engine::Node* node = popups.Find("TutorialHome");
    auto* lesson = node ? node->Get<Tutorial::Tutorial_Home>() : nullptr;
    if (!lesson || !lesson->canvas || !lesson->unmask) return;
    for (engine::Image* image : lesson->canvas->GetNode().GetAllInChildren<engine::Image>()) {
        if (image->raycastTarget && !image->cutout) image->cutout = lesson->unmask;
    }
}

}  // namespace

HomeController& AddHomeMain(HomeScreen& home, ShopController& shop, DailyRewardManager& daily,
                            DailySpinPopup& wheel, RankingPopup& ranking, NewGamePopup& newGame) {
    engine::Node& canvas = home.canvas;
    // Authored after the popups' canvas is filled, the controller wakes once they are all wired.
    auto& controller = canvas.AddChild("HomeController").Add<HomeController>();
    controller.shopController = shop;
    auto& transition = controller.GetNode().Add<engine::SceneTransition>();
    transition.scene = kGameScene;
    controller.gameplayTransition = transition;

    engine::Image& logo =
        AddIcon(canvas, "logo", {{0, -HomeScreen::kTopBar - kLogo.y / 2 + 20}, kLogo, kTop});
    logo.GetNode().name = "Logo";
    engine::Node& score = AddScoreCard(canvas, controller);

    engine::Node& play = AddRect(canvas, "Play", {{0, kPlayRow}, {1000, kPlay.y}, kBottom});
    // Laid out for the lesson's longer label, which it may get.
    StyledButton playButton = AddButton(play, Tone::Green, "PLAY GAME", {{0, 0}, kPlay},
                                        ACTION(controller, HomeController, NewGame), "icons/play");
    auto& swapper = playButton.node.Add<engine::SpriteSwapper>();
    swapper.enabledSprite = Art("ui/button_green");
    swapper.disabledSprite = Art("ui/button_amber");
    swapper.image = playButton.face;
    controller.newGameBtn = swapper;
    CentrePlayLabel(playButton, "PLAY");

    engine::Node& resume = AddRect(play, "ContinueGroup", {{0, 0}, {1000, kPlay.y}});
    AddButton(resume, Tone::Green, "CONTINUE", {{-100, 0}, {kPlay.x - 40, kPlay.y}},
              ACTION(controller, HomeController, ContinueGame), "icons/play");
    AddRoundButton(resume, Tone::Blue, "icons/replay", {{kPlay.x / 2 + 100, 0}, engine::Vec2(170)},
                   ACTION(newGame, NewGamePopup, OpenPopup));
    controller.continueBtn = resume;

    engine::Node& features = AddRect(canvas, "Features", {{0, kFeatureRow}, {1000, kFeature + 80}, kBottom});
    AddFeature(features, -375, "icons/daily", "Daily", ACTION(daily, DailyRewardManager, OpenPopup));
    AddFeature(features, -125, "icons/wheel", "Wheel", ACTION(wheel, DailySpinPopup, OpenPopup));
    AddFeature(features, 125, "icons/shop", "Shop", ACTION(shop, ShopController, OpenPopup));
    AddFeature(features, 375, "icons/leaderboard", "Ranking", ACTION(ranking, RankingPopup, OpenPopup));
    // The first visit's lesson points at the play button.
    AddHomeTutorial(home.popups, playButton.node, score, logo.GetNode(), playButton.node, *playButton.label);
    OpenTheLessonsHole(home.popups);
    return controller;
}

}  // namespace scenes
