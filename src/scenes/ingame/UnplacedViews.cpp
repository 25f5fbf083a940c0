/*
 * Builds several separate pieces of interface: popups for a booster earned by an ad and for new
 * levels, flying reward icons, a bomb to drag, a focus mask and a second rating flow. Each builder
 * creates its nodes, adds the game component that drives them and stores the nodes in that
 * component's fields. The two popups are given out as templates, while the Add functions build
 * straight into the node they receive. Parts that should not show at once are left inactive.
 */
#include "engine/core/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/box/boosters/Bomb.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/ingame/AdsGetHelper.h"
#include "game/ingame/ItemRewardAnim.h"
#include "game/ingame/UnlockPopup.h"
#include "game/popups/FocusMask.h"
#include "game/popups/InAppReview.h"
#include "game/popups/NQRate.h"
#include "game/popups/PanelRating.h"
#include "game/popups/RateManager.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/ObjectTemplates.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

// Screens that the game can show but that no scene places yet.

namespace scenes {

namespace {

engine::Popup& BuildAdsGetHelper(engine::Node& root) {
    root.name = "AdsGetHelper";
    auto& helper = AddPopupView<AdsGetHelper>(root);
    engine::Popup& popup = *helper.popup;
    const Panel panel = DressPopup(popup, "Free booster", {{0, 80}, {900, 580}});
    AddLabel(panel.node, "Watch an ad to get a booster", {{0, -kPanelHeader - 40}, {780, 80}, kTop},
             Ink(kBodyText + 4));
    // Like the revive popup's choices, but with an ad mark in the button's corner in place of a
    // badge. The mark is a child of the button, so it moves and hides with it.
    const auto offer = [&](float x, const char* icon, Action action) {
        engine::Node& button =
            AddRoundButton(panel.node, Tone::Amber, icon, {{x, 160}, {180, 180}, kBottom}, std::move(action))
                .node;
        AddIcon(button, "icons/ad", {{-8, -8}, {70, 70}, kTopRight});
    };
    offer(-260, "icons/bomb", ACTION(helper, AdsGetHelper, GetBomb));
    offer(0, "icons/rainbow", ACTION(helper, AdsGetHelper, GetEgg));
    offer(260, "icons/dice", ACTION(helper, AdsGetHelper, GetDice));
    // Written out by hand because it calls Close on the popup itself, not a method of
    // AdsGetHelper. The lambda holds the popup by reference, which works because the button lives
    // under the same root.
    AddCloseButton(panel.node, {"AdsGetHelper.Close", {&popup, [&popup] { popup.Close(); }}});
    return popup;
}

// The picture and its IconResize share one node. It starts inactive, so an icon made from this
// builder stays hidden until it is switched on.
IconResize& BuildUnlockIcon(engine::Node& root) {
    Put(root, {{0, 0}, {150, 150}});
    auto& icon = root.Add<IconResize>();
    icon.image = root.Add<engine::Image>();
    root.SetActive(false);
    return icon;
}

engine::Popup& BuildUnlockPopup(engine::Node& root) {
    root.name = "UnlockPopup";
    auto& unlock = AddPopupView<UnlockPopup>(root);
    engine::Popup& popup = *unlock.popup;
    // Coins for the levels past the middle of the range, and a chest for the top ones.
    unlock.unlockDatas = {{7, 50, 0}, {8, 100, 0}, {9, 200, 0}, {10, 300, 1}, {11, 500, 1}, {12, 1000, 1}};
    // The builder itself is stored, not an icon, so the popup can make as many icons as it needs.
    unlock.iconTarget = BuildUnlockIcon;
    const Panel panel = DressPopup(popup, "New levels", {{0, 80}, {900, 1000}});
    engine::Node& icons = AddRect(panel.node, "Icons", {{0, 120}, {780, 180}});
    // The group sets the icons side by side, so they need no positions of their own. Four icons of
    // 150 with gaps of 20 take 660 of the 780 units.
    auto& row = icons.Add<engine::HorizontalLayoutGroup>();
    row.spacing = 20;
    unlock.iconHolder = icons;
    engine::Node& amount = AddImage(panel.node, "ui/pill", {{0, -80}, {420, 110}}).GetNode();
    unlock.coinIcon = AddIcon(amount, "icons/coin", {{-130, 0}, {80, 80}}).GetNode();
    unlock.coinText = AddLabel(amount, "0", {{40, 0}, {260, 96}}, Outlined(72, kAmber));
    engine::Node& doubled = AddButton(panel.node, Tone::Amber, "Collect x2", {{0, 260}, {560, 140}, kBottom},
                                      ACTION(unlock, UnlockPopup, DoubleCollect))
                                .node;
    // The ad mark and the hand are children of the x2 button but are also kept by the component,
    // so each can be shown or hidden without touching the button.
    unlock.adsIcon = AddIcon(doubled, "icons/ad", {{-8, -8}, {70, 70}, kTopRight}).GetNode();
    unlock.handClick = AddIcon(doubled, "ui/hand", {{40, -40}, {140, 140}, kBottomRight}).GetNode();
    unlock.handClick->SetActive(false);
    AddButton(panel.node, Tone::Green, "Collect", {{0, 100}, {460, 130}, kBottom},
              ACTION(unlock, UnlockPopup, ClosePopup));
    return popup;
}

// Turns an empty node into a 120-unit picture that keeps its proportions. It returns the image,
// from which callers that need the node can reach it.
engine::Image& BuildFlier(engine::Node& root, const char* art) {
    Put(root, {{0, 0}, {120, 120}});
    engine::Image& image = root.Add<engine::Image>();
    image.sprite = Art(art);
    image.preserveAspect = true;
    return image;
}

}  // namespace

engine::Template<engine::Popup> AdsGetHelperTemplate() {
    return BuildAdsGetHelper;
}

engine::Template<engine::Popup> UnlockPopupTemplate() {
    return BuildUnlockPopup;
}

void AddItemRewardAnim(engine::Node& canvas, engine::Node& gameIcon, engine::Node& inventoryIcon) {
    engine::Node& holder = AddStretched(canvas, "ItemRewardAnim");
    auto& anim = holder.Add<ItemRewardAnim>();
    // The return type is spelled out because a lambda without one would return the node by value,
    // not by reference. The chest's builder differs from the other two in returning the image.
    anim.bombPrefab = [](engine::Node& root) -> engine::Node& {
        return BuildFlier(root, "icons/bomb").GetNode();
    };
    anim.rainbowPrefab = [](engine::Node& root) -> engine::Node& {
        return BuildFlier(root, "icons/rainbow").GetNode();
    };
    anim.chestPrefab = [](engine::Node& root) -> engine::Image& {
        return BuildFlier(root, "icons/coins_chest");
    };
    anim.gameIcon = gameIcon;
    anim.inventoryIcon = inventoryIcon;
}

void AddDraggableBomb(engine::Node& parent, const Place& place) {
    engine::Image& icon = AddIcon(parent, "icons/bomb", place);
    // Makes the icon a target for presses, which dragging depends on.
    icon.raycastTarget = true;
    icon.GetNode().name = "DraggableBomb";
    auto& bomb = icon.GetNode().Add<Bomb>();
    bomb.image = icon;
    // Limits what the bomb looks for to the layer mask of the game's objects.
    bomb.objectLayer = layers::kObjectMask;
    bomb.explosionPrefab = engine::Content<MergeBursts>().explosion;
}

void AddFocusMask(engine::Node& canvas) {
    engine::Node& node = AddStretched(canvas, "FocusMask");
    auto& mask = node.Add<FocusMask>();
    mask.canvas = node.Add<engine::CanvasGroup>();
    engine::Image& dim = AddStretched(node, "Dim").Add<engine::Image>();
    dim.color = kBackdrop;
    dim.raycastTarget = true;
    auto& hole = AddRect(node, "Hole", {{0, 0}, {300, 300}}).Add<engine::CutoutMask>();
    hole.shape = Art("ui/circle");
    // Ties the dark layer to the hole, so the circle stays clear. The mask component gets the
    // hole's rectangle, and moving or resizing that shifts the clear spot.
    dim.cutout = hole;
    mask.unmask = hole.GetNode().Get<engine::RectTransform>();
}

void AddAlternativeRating(engine::Node& canvas) {
    canvas.AddChild("InAppReview").Add<InAppReview>();
    auto& maker = canvas.AddChild("NQRate").Add<NQRate>();
    maker.canvasTrans = canvas;
    // Only a way to build the star panel is stored; the panel and its canvas come into being when
    // this is called with a root.
    maker.ratePanel = [](engine::Node& root) -> NQ::Rate::RateManager& { return AddRatingPanel(root); };

    engine::Node& node = AddStretched(canvas, "PanelRating");
    auto& panel = node.Add<PanelRating>();
    AddBackdrop(node);
    const Panel frame = AddPanel(node, "Rate us", {{0, 0}, {960, 900}});
    engine::Node& step1 = AddRect(frame.node, "Step1", {{0, 0}, {900, 700}});
    // Star centres run from -340 to 340 in steps of 170. The buttons are stored in that order, so
    // a button's index in _btnArray is its star's number counted from 0.
    for (int i = 0; i < 5; ++i) {
        engine::Image& star = AddIcon(step1, "icons/star_empty", {{(float(i) - 2) * 170, 120}, {150, 150}});
        star.raycastTarget = true;
        // The action has a name but an empty callback, as do the other buttons of this panel.
        // MakeButton still names the control, and the button is kept in PanelRating so that a
        // handler can be attached there.
        panel._btnArray.emplace_back(MakeButton(star.GetNode(), {"PanelRating.OnChooseStar", {}}));
    }
    panel._goldStar = Art("icons/star");
    panel._silverStar = Art("icons/star_empty");
    panel._btnRate =
        AddButton(step1, Tone::Green, "Rate", {{-200, -160}, {360, 130}}, {"PanelRating.Rate", {}}).button;
    panel._btnLater =
        AddButton(step1, Tone::Blue, "Later", {{200, -160}, {360, 130}}, {"PanelRating.Later", {}}).button;
    panel._btnNever =
        AddButton(step1, Tone::Grey, "Never", {{0, -310}, {360, 120}}, {"PanelRating.Never", {}}).button;
    // Covers the same rectangle as Step1. PanelRating holds both nodes, so it can show one and
    // hide the other.
    engine::Node& step2 = AddRect(frame.node, "Step2", {{0, 0}, {900, 700}});
    AddLabel(step2, "Tell us what to make better", {{0, 120}, {820, 90}}, Ink(kBodyText + 4));
    panel._btnGiveFeedback =
        AddButton(step2, Tone::Green, "Send", {{-200, -160}, {360, 130}}, {"PanelRating.GiveFeedback", {}})
            .button;
    panel._btnNoThanks =
        AddButton(step2, Tone::Grey, "No thanks", {{200, -160}, {360, 130}}, {"PanelRating.NoThanks", {}})
            .button;
    panel._step1 = step1;
    panel._step2 = step2;
    // Hides the backdrop and both steps at once, since all of them lie under this node.
    node.SetActive(false);
}

}  // namespace scenes
