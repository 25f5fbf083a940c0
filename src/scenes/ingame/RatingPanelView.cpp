/*
 * Builds the star-rating panel on a canvas of its own and wires it to a RateManager that sits on
 * the same node. As the parts are made, their nodes go into the manager's fields, and taps on the
 * stars, Submit and close come back to it as OnStarClick or HidePopup. The manager and the review
 * manager under it are marked to outlive the scene. The canvas ends up disabled and its group
 * transparent, so building the panel shows nothing.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/popups/InGameReviewManager.h"
#include "game/popups/RateManager.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

using NQ::Rate::RateManager;

namespace scenes {

namespace {

constexpr int kRatingOrder = engine::Canvas::kDefaultOrder + 50;  ///< Above every screen's popups.
constexpr engine::Vec2 kPanelSize{1000, 660};                     ///< Room for the stars, then their thanks.
constexpr float kStarSide = 150;
constexpr float kBannerStrip = 170;
// 660 + 170 + 120 = 950 units, which is also the distance the panel travels between shown and
// hidden.
constexpr float kContainerHeight = kPanelSize.y + kBannerStrip + 120;
constexpr float kStarPitch = 172;

void AddStars(engine::Node& panel, RateManager& rate) {
    engine::Node& row =
        AddRect(panel, "Stars", {{0, -kPanelHeader - 170}, {5 * kStarPitch, kStarSide}, kTop});
    rate.starRow = row.Get<engine::RectTransform>();
    for (int i = 0; i < 5; ++i) {
        // Centres the row on its third star: i = 0 gives -344, i = 2 gives 0 and i = 4 gives 344.
        // With 150-wide stars that leaves gaps of 22.
        const float x = (float(i) - 2) * kStarPitch;
        engine::Image& star = AddIcon(row, "icons/star_empty", {{x, 0}, engine::Vec2(kStarSide)});
        star.raycastTarget = true;
        MakeButton(star.GetNode(), ACTION(rate, RateManager, OnStarClick, i));
        // The lit star is a child of the empty one and covers it exactly. starsOn is filled in the
        // order of i, so its index matches the number, 0 to 4, that OnStarClick receives.
        engine::Image& lit = AddIcon(star.GetNode(), "icons/star", {{0, 0}, engine::Vec2(kStarSide)});
        rate.starsOn.emplace_back(lit.GetNode());
    }
}

}  // namespace

RateManager& AddRatingPanel(engine::Node& parent) {
    engine::Node& canvasNode = AddCanvas(parent, "RatingCanvas", kRatingOrder);
    auto& rate = canvasNode.Add<RateManager>();
    rate.isDontDestroyOnLoad = true;  // it may open just before the scene changes
    canvasNode.AddChild("InGameReviewManager").Add<InGameReviewManager>().isDontDestroyOnLoad = true;
    rate.canvas = canvasNode.Get<engine::Canvas>();
    auto& group = canvasNode.Add<engine::CanvasGroup>();
    group.alpha = 0;
    rate.canvasGroup = group;

    engine::Image& backdrop = AddBackdrop(canvasNode);
    auto& backdropButton = backdrop.GetNode().Add<engine::Button>();
    backdropButton.sinks = false;
    rate.btnBackdrop = backdropButton;

    // The panel rests above the banner's strip at the bottom; hidden, it lies `panelHeight` lower.
    engine::Node& container = AddRect(canvasNode, "Container", {{0, 0}, {1080, kContainerHeight}, kBottom});
    // With the pivot on the bottom edge, y = 0 puts that edge on the screen's bottom, and y =
    // -panelHeight puts the whole container below it.
    container.Get<engine::RectTransform>()->SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    rate.container = container.Get<engine::RectTransform>();
    rate.panelHeight = kContainerHeight;
    // The panel's centre is at 170 + 330 + 40 = 540, so its lower edge lies at 210, 40 clear of
    // the banner's strip.
    const Panel panel = AddPanel(container, "Enjoying the game?",
                                 {{0, kBannerStrip + kPanelSize.y / 2 + 40}, kPanelSize, kBottom});
    rate.titleObject = AddLabel(panel.node, "Tap a star to rate us",
                                {{0, -kPanelHeader - 30}, {860, 70}, kTop}, Ink(kBodyText))
                           .GetNode();
    AddStars(panel.node, rate);
    rate.topPoint = AddRect(panel.node, "TopPoint", {{0, -kPanelHeader - 60}, {10, 10}, kTop});
    engine::Node& feedback = AddRect(panel.node, "Feedback", {{0, 230}, {860, 150}, kBottom});
    AddLabel(feedback, "Thank you! We will keep making the game better.", {{0, 0}, {860, 150}},
             Paragraph(kBodyText));
    // Hidden by a zero scale and not by deactivation, so the node stays active and showing it
    // takes only a change of scale.
    feedback.SetLocalScale(0);
    rate.feedbackObj = feedback;

    // The grey and the green Submit lie on the same spot and run the same HidePopup. The manager
    // keeps both nodes, so it can swap one look for the other.
    rate.objSubmitGray = AddButton(panel.node, Tone::Grey, "Submit", {{0, 90}, {460, 130}, kBottom},
                                   ACTION(rate, RateManager, HidePopup))
                             .node;
    rate.objSubmitGreen = AddButton(panel.node, Tone::Green, "Submit", {{0, 90}, {460, 130}, kBottom},
                                    ACTION(rate, RateManager, HidePopup))
                              .node;
    AddCloseButton(panel.node, ACTION(rate, RateManager, HidePopup));
    rate.canvas->SetEnabled(false);
    return rate;
}

}  // namespace scenes
