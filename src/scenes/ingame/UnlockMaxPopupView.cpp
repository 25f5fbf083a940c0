/*
 * Builds the reward popup for merging two of the biggest objects: a chest over rays, the coin
 * amount and a Collect button. The UnlockMaxPopup component keeps the amount's text and gets the
 * button's tap. The same code lists the pictures that go with the popup, for callers that need
 * them as sprites.
 */
#include "engine/ui/Text.h"
#include "game/ingame/UnlockMaxPopup.h"
#include "scenes/game/ObjectTemplates.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kPanelSize{900, 1040};
// Shared by the popup and by UnlockMaxPictures, so that both name the same picture.
constexpr const char* kChest = "icons/coins_chest";

engine::Popup& BuildUnlockMaxPopup(engine::Node& root) {
    root.name = "UnlockMaxPopup";
    auto& reward = AddPopupView<UnlockMaxPopup>(root);
    engine::Popup& popup = *reward.popup;
    const Panel panel = DressPopup(popup, "Top level!", {{0, 80}, kPanelSize});
    AddLabel(panel.node, "Two of the biggest merged!",
             {{0, -kPanelHeader - 40}, {kPanelSize.x - 120, 80}, kTop}, Ink(kTitleText * 0.75f));
    // Added before the chest, so that the rays are drawn behind it.
    AddRays(panel.node, {{0, 40}, {560, 560}});
    AddIcon(panel.node, kChest, {{0, 60}, {340, 340}});
    engine::Node& amount = AddImage(panel.node, "ui/pill", {{0, 360}, {420, 110}, kBottom}).GetNode();
    AddIcon(amount, "icons/coin", {{-130, 0}, {80, 80}});
    reward.valueText = AddLabel(amount, "1000", {{40, 0}, {260, 96}}, Outlined(72, kAmber));
    AddLabel(panel.node, "The jar will be emptied for a fresh start",
             {{0, 250}, {kPanelSize.x - 120, 60}, kBottom}, Paragraph(kSmallText + 4));
    // Collecting and closing are one step: the button runs ClosePopup, and no separate close
    // button is added here.
    AddButton(panel.node, Tone::Green, "Collect", {{0, 110}, {560, 150}, kBottom},
              ACTION(reward, UnlockMaxPopup, ClosePopup), "icons/coin");
    return popup;
}

}  // namespace

engine::Template<engine::Popup> UnlockMaxPopupTemplate() {
    return BuildUnlockMaxPopup;
}

// Rays and chest are in the popup above; the burst ring is not placed by its builder but is listed
// with them. Each call makes a new list.
std::vector<engine::Sprite> UnlockMaxPictures() {
    return {engine::Sprite(kRaysArt), engine::Sprite(kChest), engine::Sprite(kBurstRingArt)};
}

}  // namespace scenes
