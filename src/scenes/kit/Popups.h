#pragma once

#include "engine/core/Template.h"
#include "engine/ui/Popup.h"
#include "game/foundation/PopupBase.h"
#include "scenes/kit/Buttons.h"

namespace scenes {

/// The frame that every popup shares: a cream panel under a title ribbon. Content goes into `node`,
/// 48 clear of its sides, 64 of its bottom and `kPanelHeader` of its top.
struct Panel {
    engine::Node& node;
    engine::Text& title;
};
inline constexpr float kPanelHeader = 120;

Panel AddPanel(engine::Node& parent, std::string title, const Place& place);
/// The round close button on a panel's corner.
StyledButton AddCloseButton(engine::Node& panel, Action action);

/// Gives a `PopupBase` its layer with the backdrop and its panel, and leaves it closed. The component's
/// own node is stretched over its parent and stays active.
///
///     auto& privacy = canvas.AddChild("Privacy").Add<PrivacyPopup>();
///     Panel panel = DressPopup(privacy, "Privacy", {{0, 0}, {900, 1000}});
Panel DressPopup(PopupBase& popup, std::string title, const Place& place);
/// The same without the frame: returns the bare rectangle that is scaled.
engine::Node& DressBarePopup(PopupBase& popup, const Place& place);

/// The same for a popup that is made for each opening, inside its template.
Panel DressPopup(engine::Popup& popup, std::string title, const Place& place);

/// Makes a template's root a popup run by `View`, which is told its popup.
template <class View>
View& AddPopupView(engine::Node& root) {
    engine::Popup& popup = root.Add<engine::Popup>();
    View& view = root.Add<View>();
    view.popup = popup;
    return view;
}
/// The action that opens such a popup over the canvas of `node`. It is named "`className`.Open".
Action Opens(engine::Node& node, const std::string& className, engine::Template<engine::Popup> recipe);

}  // namespace scenes
