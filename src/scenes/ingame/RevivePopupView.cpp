/*
 * Builds the popup that offers to go on after a loss: a countdown disc and three round booster
 * buttons. The taps go to the RevivePopup component on the popup's root, which also holds the
 * count's text and the badge of each booster. Only the template leaves this code, and nothing is
 * built until it is run on a root node.
 */
#include "engine/ui/Text.h"
#include "game/box/boosters/HelperItemUI.h"
#include "game/ingame/RevivePopup.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kPanelSize{920, 1100};
constexpr float kChoiceSide = 190;
constexpr float kChoicePitch = 270;

engine::Popup& BuildRevivePopup(engine::Node& root) {
    root.name = "RevivePopup";
    auto& revive = AddPopupView<RevivePopup>(root);
    engine::Popup& popup = *revive.popup;
    const Panel panel = DressPopup(popup, "Second chance", {{0, 80}, kPanelSize});

    AddLabel(panel.node, "Keep playing?", {{0, -kPanelHeader - 40}, {kPanelSize.x - 120, 80}, kTop},
             Ink(kTitleText * 0.8f));
    // The countdown on a drawn coral disc, in the outlined round style of the other controls.
    engine::Image& ring = AddIcon(panel.node, "ui/round_coral", {{0, 110}, {300, 300}});
    revive.countText = AddLabel(ring.GetNode(), "5", {{0, 6}, {240, 200}}, Outlined(150));
    AddLabel(panel.node, "Use a booster to clear the jar", {{0, 330}, {kPanelSize.x - 120, 70}, kBottom},
             Paragraph(kBodyText));

    // Makes a booster's button and returns the badge on it, not the button, because the badge is
    // what RevivePopup keeps. Centres at -270, 0 and 270 leave 80 between buttons 190 wide.
    const auto choice = [&](float x, const char* icon, Action action) -> HelperItemUI& {
        const StyledButton button = AddRoundButton(
            panel.node, Tone::Amber, icon, {{x, 170}, engine::Vec2(kChoiceSide), kBottom}, std::move(action));
        return AddBadge(button.node);
    };
    revive.bombUI = choice(-kChoicePitch, "icons/bomb", ACTION(revive, RevivePopup, GetBomb));
    revive.eggUI = choice(0, "icons/rainbow", ACTION(revive, RevivePopup, GetEgg));
    revive.diceUI = choice(kChoicePitch, "icons/dice", ACTION(revive, RevivePopup, GetDice));
    return popup;
}

}  // namespace

engine::Template<engine::Popup> RevivePopupTemplate() {
    return BuildRevivePopup;
}

}  // namespace scenes
