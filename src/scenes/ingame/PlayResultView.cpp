#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneTransition.h"
#include "engine/ui/Text.h"
#include "game/foundation/SceneNames.h"
#include "game/ingame/PlayResult.h"
#include "game/ingame/ShareScore.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kPanelSize{940, 1460};
constexpr float kPicture = 560;
/// The square of the box that the picture shows, in world units: the glass's foot and the pile on it,
/// however tall the screen makes the glass.
constexpr float kCaptureSide = 7.6f;
constexpr engine::Vec2 kCaptureCentre{0, kCaptureSide / 2 - 0.35f};

/// The camera that takes the box's picture, hung from the top of the ground that the glass stands on,
/// so that it follows the layout. It stays off between pictures.
engine::Camera& AddCaptureCamera(const PlayField& field, PlayResult& result) {
    engine::Node& centre = field.topGround.AddChild("CaptureCentre");
    centre.SetLocalPosition(kCaptureCentre);
    auto& camera = centre.AddChild("CaptureCamera").Add<engine::Camera>();
    camera.captureOnly = true;
    camera.orthographicSize = 6;
    camera.backgroundColor = engine::Color::Hex(0x9FD8F0);
    camera.GetNode().SetActive(false);
    engine::Node& left = centre.AddChild("CapturePoint1");
    left.SetLocalPosition({-kCaptureSide / 2, 0});
    engine::Node& right = centre.AddChild("CapturePoint2");
    right.SetLocalPosition({kCaptureSide / 2, 0});
    result.capturePoint_1 = left;
    result.capturePoint_2 = right;
    return camera;
}

void AddScores(engine::Node& panel, PlayResult& result) {
    AddLabel(panel, "SCORE", {{-200, 530}, {340, 60}, kBottom}, Ink(kSmallText + 6));
    result.scoreText = AddLabel(panel, "0", {{-200, 450}, {360, 110}, kBottom}, Ink(84));
    AddLabel(panel, "COINS", {{200, 530}, {340, 60}, kBottom}, Ink(kSmallText + 6));
    engine::Node& coins = AddRect(panel, "Coins", {{200, 450}, {360, 110}, kBottom});
    AddIcon(coins, "icons/coin", {{-110, 0}, {84, 84}});
    result.rewardText = AddLabel(coins, "0", {{40, 0}, {240, 110}}, Ink(84));
}

void AddButtons(engine::Node& panel, PlayResult& result, ShareScore& share) {
    // The newcomer's one way on, where the full layout has its replay; the share button is in both.
    result.homeButton = AddButton(panel, Tone::Green, "Home", {{-90, 285}, {560, 150}, kBottom},
                                  ACTION(result, PlayResult, OnFirstHome), "icons/home")
                            .node;
    // The full layout.
    result.replayButton = AddButton(panel, Tone::Green, "Play again", {{-90, 285}, {560, 150}, kBottom},
                                    ACTION(result, PlayResult, Replay), "icons/replay")
                              .node;
    result.continueBtn = AddButton(panel, Tone::Amber, "Continue", {{0, 115}, {620, 130}, kBottom},
                                   ACTION(result, PlayResult, Continue), "icons/ad")
                             .node;
    // The share popup comes up with the picture of the card, which the share then hands on.
    Action shareAction{"PlayResult.ShareHightScore", {&result, [&result, &share] {
                                                          share.OpenPopup();
                                                          result.ShareHightScore();
                                                      }}};
    AddRoundButton(panel, Tone::Blue, "icons/share", {{280, 285}, {150, 150}, kBottom},
                   std::move(shareAction));
    // Inside the panel's corner, beside the best-score ribbon, clear of the title and the pause button.
    result.cornerHome =
        AddRoundButton(panel, Tone::Blue, "icons/home", {{95, -kPanelHeader - 70}, {130, 130}, kTopLeft},
                       ACTION(result, PlayResult, ReturnHome))
            .node;
}

}  // namespace

PlayResult& AddPlayResult(engine::Node& scene, engine::Node& popups, const PlayField& field,
                          ShareScore& share) {
    // The component stays active beside the layer that it shows and hides.
    engine::Node& holder = AddStretched(popups, "PlayResult");
    auto& result = holder.Add<PlayResult>();
    auto& transition = holder.Add<engine::SceneTransition>();
    transition.scene = kHomeScene;
    result.sceneTransition = transition;
    result.shareScore = share;
    result.captureCam = AddCaptureCamera(field, result);
    (void)scene;

    engine::Node& layer = AddStretched(holder, "Layer");
    auto& group = layer.Add<engine::CanvasGroup>();
    group.alpha = 0;
    result.canvas = group;
    AddBackdrop(layer);
    const Panel panel = AddPanel(layer, "Game over", {{0, 70}, kPanelSize});
    result.newHightScoreIcon =
        AddImage(panel.node, "ui/ribbon", {{0, -kPanelHeader - 20}, {520, 110}, kTop}).GetNode();
    AddIcon(*result.newHightScoreIcon, "icons/crown", {{-170, 12}, {76, 76}});
    AddLabel(*result.newHightScoreIcon, "New best!", {{40, 12}, {300, 70}}, Outlined(kBodyText + 4, kAmber));

    engine::Image& frame = AddImage(panel.node, "ui/card", {{0, 180}, engine::Vec2(kPicture + 40)});
    auto& picture =
        AddRect(frame.GetNode(), "Picture", {{0, 0}, engine::Vec2(kPicture)}).Add<engine::RawImage>();
    result.captureImage = picture;
    AddScores(panel.node, result);
    AddButtons(panel.node, result, share);
    layer.SetActive(false);
    return result;
}

}  // namespace scenes
