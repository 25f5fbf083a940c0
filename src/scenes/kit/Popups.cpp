/*
 * Builds popup frames from the kit's widgets and connects them to two kinds of popup. A
 * `PopupBase` stays in its scene, so it gets a layer with a backdrop, then a panel inside that
 * layer, and is closed last. An `engine::Popup` gets only the panel, added straight to its own
 * node. Both framed variants go through `AddPanel`, so a change there reaches every titled popup.
 */
#include "scenes/kit/Popups.h"

#include "engine/ui/Canvas.h"

namespace scenes {
namespace {

/// The ribbon straddles the panel's top edge; its text sits a little above the picture's middle.
constexpr float kRibbonHeight = 170;
// The ribbon's centre lies 20 below the panel's top edge, so its 170 reach from 65 above the edge
// to 105 below, inside the 120 of `kPanelHeader`.
constexpr float kRibbonDrop = 20;
constexpr float kRibbonTextLift = 16;
constexpr float kCloseSide = 130;

}  // namespace

Panel AddPanel(engine::Node& parent, std::string title, const Place& place) {
    engine::Image& panel = AddImage(parent, "ui/panel", place);
    panel.GetNode().name = "Panel";
    panel.raycastTarget = true;  // a tap on the panel stays in the popup
    // A panel 900 wide gets a ribbon of 702; panels narrower than about 538 stay at 420 and those
    // wider than about 974 at 760.
    const float ribbonWidth = std::clamp(place.size.x * 0.78f, 420.f, 760.f);
    engine::Image& ribbon =
        AddImage(panel.GetNode(), "ui/ribbon", {{0, -kRibbonDrop}, {ribbonWidth, kRibbonHeight}, kTop});
    engine::Text& text =
        AddLabel(ribbon.GetNode(), std::move(title),
                 {{0, kRibbonTextLift}, {ribbonWidth - 260, kRibbonHeight - 60}}, Outlined(kTitleText));
    return {panel.GetNode(), text};
}

StyledButton AddCloseButton(engine::Node& panel, Action action) {
    // A quarter of the side is 32.5, so the 130 button sticks out 32.5 past both edges of the
    // corner.
    return AddRoundButton(panel, Tone::Coral, "icons/close",
                          {{-kCloseSide / 4, -kCloseSide / 4}, engine::Vec2(kCloseSide), kTopRight},
                          std::move(action));
}

namespace {

/// The layer that a scene's popup shows and hides, with its backdrop.
engine::Node& AddLayer(PopupBase& popup) {
    engine::Node& node = popup.GetNode();
    node.GetOrAdd<engine::RectTransform>().Stretch();
    engine::Node& layer = AddStretched(node, "Layer");
    popup.canvas = layer.Add<engine::CanvasGroup>();
    AddBackdrop(layer);
    return layer;
}

// The qualified name calls `PopupBase`'s own `SetDefault` even where a derived popup overrides it.
// Callers run this last, when `canvas` and `popup` are both set.
void LeaveClosed(PopupBase& popup) {
    popup.PopupBase::SetDefault();
}

}  // namespace

Panel DressPopup(PopupBase& popup, std::string title, const Place& place) {
    const Panel panel = AddPanel(AddLayer(popup), std::move(title), place);
    popup.popup = panel.node.Get<engine::RectTransform>();
    LeaveClosed(popup);
    return panel;
}

engine::Node& DressBarePopup(PopupBase& popup, const Place& place) {
    engine::Node& panel = AddRect(AddLayer(popup), "Panel", place);
    popup.popup = panel.Get<engine::RectTransform>();
    LeaveClosed(popup);
    return panel;
}

Panel DressPopup(engine::Popup& popup, std::string title, const Place& place) {
    const Panel panel = AddPanel(popup.GetNode(), std::move(title), place);
    popup.panel = panel.node;
    return panel;
}

// The action refers to an opener that lives on `node`. Each call adds another opener, so one node
// can open several templates.
Action Opens(engine::Node& node, const std::string& className, engine::Template<engine::Popup> recipe) {
    auto& opener = node.Add<engine::PopupOpener>();
    opener.popupTemplate = std::move(recipe);
    return {className + ".Open", {&opener, [&opener] { opener.OpenPopup(); }}};
}

}  // namespace scenes
