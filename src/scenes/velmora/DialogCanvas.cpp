/*
 * Builds a dialog of four pages on one canvas, with a controller on the root. Each page adds its
 * marker to the controller's `m_Pops` and starts inactive, so the controller can find a page by
 * its type and show it. Buttons call the controller, except on the rating page, which has a
 * `RateController` of its own. The close button belongs to no page, and the dialog is opened only
 * after everything is in place.
 */
#include "scenes/velmora/DialogCanvas.h"

#include <fmt/core.h>

#include "engine/ui/Popup.h"
#include "game/velmora/RateController.h"
#include "game/velmora/RateItemHandler.h"
#include "game/velmora/VelmPopup.h"
#include "platform/Platform.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

using Velmora::PopupController;
using Velmora::PopupType;
using Velmora::RateController;
using Velmora::RateItemHandler;

// Every page has the same frame, so that the one close button sits on the corner of each.
constexpr engine::Vec2 kPanelSize{900, 1060};
constexpr engine::Vec2 kButtonSize{560, 160};
constexpr engine::Vec2 kSmallButtonSize{370, 140};
constexpr float kIconSide = 260;
constexpr float kStarSide = 138;
constexpr int kStars = 5;

// Read while the pages are built and written into their texts, so a later change of the setting
// doesn't reach a canvas that already exists.
std::string Product() {
    return platform::Get().settings.productName;
}

/// A page: its frame with a title, and the picture at its top.
Panel AddPage(engine::Node& dialog, PopupController& controller, PopupType type, bool closeable,
              std::string title, std::string_view icon) {
    // The title is copied for the node's name because `AddPanel` takes the string itself further
    // down.
    engine::Node& page = AddStretched(dialog, std::string(title) + "Page");
    auto& marker = page.Add<Velmora::VelmPopup>();
    // The marker only carries the type and the closeable flag to the controller; nothing here acts
    // on them.
    marker.type = type;
    marker.isCloseable = closeable;
    controller.m_Pops.push_back(marker);
    page.SetActive(false);  // until the controller has picked its page

    const Panel panel = AddPanel(page, std::move(title), {{0, 0}, kPanelSize});
    // The picture's centre is 120 + 130 + 10 = 260 below the panel's top, so it covers 130 to 390
    // and stays 10 clear of the header.
    if (!icon.empty())
        AddIcon(panel.node, icon, {{0, -kPanelHeader - kIconSide / 2 - 10}, engine::Vec2(kIconSide), kTop});
    return panel;
}

// `top` is the distance from the panel's top edge to the top of the text box; 170 is half the
// box's height of 340. Pages with a picture pass 120 + 260 + 20 = 400, so their text covers 400 to
// 740, while their button begins at 850.
engine::Text& AddMessage(const Panel& panel, std::string text, float top) {
    engine::TextStyle style = Paragraph(kBodyText);
    style.minSize = kSmallestText;
    return AddLabel(panel.node, std::move(text), {{0, -top - 170}, {kPanelSize.x - 120, 340}, kTop}, style);
}

void AddUpdatePage(engine::Node& dialog, PopupController& controller) {
    const Panel panel = AddPage(dialog, controller, PopupType::UPDATE, true, "Update", "icons/update");
    AddMessage(panel,
               fmt::format("A new version of {} is out, with fresh fixes and treats. Update to keep "
                           "every merge rolling smoothly.",
                           Product()),
               kPanelHeader + kIconSide + 20);
    AddButton(panel.node, Tone::Green, "Update", {{0, 130}, kButtonSize, kBottom},
              ACTION(controller, PopupController, UpdateClick));
}

void AddConnectionPage(engine::Node& dialog, PopupController& controller) {
    // Like the rating page, this one is marked as not closeable and carries its way out in its own
    // buttons.
    const Panel panel = AddPage(dialog, controller, PopupType::CONNECTION_REQUIRED, false, "No connection",
                                "icons/no_internet");
    AddMessage(panel,
               fmt::format("{} needs the internet to start. Connect this device, then open the game again.",
                           Product()),
               kPanelHeader + kIconSide + 20);
    AddButton(panel.node, Tone::Coral, "Quit", {{0, 130}, kButtonSize, kBottom},
              ACTION(controller, PopupController, CloseApplication));
}

void AddMessagePage(engine::Node& dialog, PopupController& controller) {
    const Panel panel = AddPage(dialog, controller, PopupType::SIMPLE, true, "Thank you!", "icons/heart");
    AddMessage(panel, "Thanks for your rating! We read every one, and it helps us make the jar even better.",
               kPanelHeader + kIconSide + 20);
    AddButton(panel.node, Tone::Green, "OK", {{0, 130}, kButtonSize, kBottom},
              ACTION(controller, PopupController, OnClose));
}

RateItemHandler& AddStar(engine::Node& row, int index) {
    // Centres the row on 0 with a step of 138 + 18 = 156: the five stars stand at -312, -156, 0,
    // 156 and 312. The outer edges at 381 either way fit the row's half width of 402.
    const float x = (index - (kStars - 1) / 2.f) * (kStarSide + 18);
    engine::Node& node = AddRect(row, "Star", {{x, 0}, engine::Vec2(kStarSide)});
    auto& star = node.Add<RateItemHandler>();
    // Both fields are given the node of a picture, not a sprite. The two pictures share one
    // rectangle, and both must be set before `SetEnable` is called below.
    star.m_DisableSprite = AddIcon(node, "icons/star_empty", {{0, 0}, engine::Vec2(kStarSide)}).GetNode();
    star.m_EnableSprite = AddIcon(node, "icons/star", {{0, 0}, engine::Vec2(kStarSide)}).GetNode();
    MakeButton(node, ACTION(star, RateItemHandler, OnClick));
    star.SetEnable(true);  // the page opens on five stars
    return star;
}

void AddRatePage(engine::Node& dialog, PopupController& controller) {
    const Panel panel = AddPage(dialog, controller, PopupType::RATE, false, "Rate us", "");
    auto& rate = panel.node.Add<RateController>();
    // With no picture on this page the message starts higher, 120 - 40 = 80 below the panel's top.
    AddMessage(panel, fmt::format("Enjoying {}? Tap a star to tell us how much.", Product()),
               kPanelHeader - 40);

    engine::Node& row =
        AddRect(panel.node, "Stars", {{0, -kPanelHeader - 360}, {kPanelSize.x - 96, kStarSide}, kTop});
    // Stars are added from left to right, so the item at index 0 stands for one star and the item
    // at index 4 for five.
    for (int index = 0; index < kStars; ++index) rate.m_RateItems.push_back(AddStar(row, index));

    // This button covers 220 to 380 above the panel's bottom and the two smaller ones 60 to 200,
    // which leaves 20 between the rows.
    AddButton(panel.node, Tone::Green, "Rate", {{0, 300}, kButtonSize, kBottom},
              ACTION(rate, RateController, Rate));
    // At 370 wide and 200 off the middle, the two small buttons leave a gap of 30 between them.
    AddButton(panel.node, Tone::Blue, "Later", {{-200, 130}, kSmallButtonSize, kBottom},
              ACTION(rate, RateController, Later));
    AddButton(panel.node, Tone::Grey, "Never", {{200, 130}, kSmallButtonSize, kBottom},
              ACTION(rate, RateController, Never));
}

}  // namespace

PopupController& BuildDialogCanvas(engine::Node& root) {
    root.name = "UICanvas";
    MakeCanvas(root, kDialogCanvasOrder);
    auto& controller = root.Add<PopupController>();

    // The dialog grows in over a backdrop of its own, which blocks all beneath.
    engine::Node& dialog = AddStretched(root, "Dialog");
    auto& popup = dialog.Add<engine::Popup>();
    AddUpdatePage(dialog, controller);
    AddConnectionPage(dialog, controller);
    AddMessagePage(dialog, controller);
    AddRatePage(dialog, controller);

    // An empty rectangle as large as each page's panel, so the close button sits on the same
    // corner whichever page shows. Inside a page, the button would be hidden along with that page.
    engine::Node& frame = AddRect(dialog, "Frame", {{0, 0}, kPanelSize});
    controller.m_ButtonClose = AddCloseButton(frame, ACTION(controller, PopupController, OnClose)).node;
    controller.m_ButtonClose->SetActive(false);
    // All pages and the close button are still inactive here, so opening the dialog doesn't yet
    // show any of them.
    popup.Open();
    return controller;
}

}  // namespace scenes
