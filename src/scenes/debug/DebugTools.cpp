/*
 * Builds the developer tools: a cheat popup, a frame counter and a component that holds the
 * scene's canvases for hiding. AddDebugTools is the entry point and does nothing unless the
 * developer setting is on. The hider is made on each call, while the popup and the counter share
 * one canvas that is built only when no CheatManager can be found. The popup's buttons and its
 * dropdown call straight into that CheatManager.
 */
#include "scenes/debug/DebugTools.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/ControlName.h"
#include "engine/ui/Dropdown.h"
#include "game/debug/CheatHideUI.h"
#include "game/debug/CheatManager.h"
#include "game/debug/FpsControl.h"
#include "platform/Platform.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{900, 1000};
constexpr engine::Vec2 kButtonSize{620, 150};

void AddLevelChoice(engine::Node& panel, CheatManager& cheat) {
    AddLabel(panel, "Held object", {{0, -kPanelHeader - 250}, {kButtonSize.x, 60}, kTop}, Ink(kSmallText));
    engine::Image& field =
        AddImage(panel, "ui/field", {{0, -kPanelHeader - 350}, {kButtonSize.x, 140}, kTop});
    // The control's name and the node's name are one string, so renaming the node here renames the
    // control too.
    engine::Node& node = field.GetNode();
    node.name = "CheatManager.ChangeSpawnBall";
    node.Add<engine::ControlName>(node.name);
    auto& dropdown = node.Add<engine::Dropdown>();
    dropdown.captionText = AddLabel(node, "", {{0, 0}, {kButtonSize.x - 80, 100}}, Ink(kBodyText));
    dropdown.listSprite = Art("ui/panel");
    dropdown.listColor = kCream;
    dropdown.onValueChanged.Subscribe(&cheat, &CheatManager::ChangeSpawnBall);
    // No options are added here; the popup gets the dropdown itself, and its choices reach
    // ChangeSpawnBall through the subscription above.
    cheat.dropdown = dropdown;
}

void AddCheatPopup(engine::Node& canvas) {
    engine::Node& node = canvas.AddChild("CheatManager");
    auto& cheat = node.Add<CheatManager>();
    const Panel panel = DressPopup(cheat, "Cheats", {{0, 0}, kPanelSize});
    AddCloseButton(panel.node, ACTION(cheat, CheatManager, ClosePopup));

    AddButton(panel.node, Tone::Amber, "+5000 coins", {{0, -kPanelHeader - 110}, kButtonSize, kTop},
              ACTION(cheat, CheatManager, AddCoin), "icons/coin");
    AddLevelChoice(panel.node, cheat);
    // The two lower buttons are placed from the panel's bottom edge: offsets of 300 and 130 lie
    // 170 apart, which leaves a gap of 20 between buttons 150 high.
    AddButton(panel.node, Tone::Blue, "Hide interface", {{0, 300}, kButtonSize, kBottom},
              ACTION(cheat, CheatManager, HideUI));
    AddButton(panel.node, Tone::Green, "Show interface", {{0, 130}, kButtonSize, kBottom},
              ACTION(cheat, CheatManager, ShowUI));
}

void AddFrameCounter(engine::Node& canvas) {
    // In the strip above the top bars, clear of the wallet, the pause button and the score.
    auto& counter = AddRect(canvas, "FpsControl", {{0, -26}, {260, 44}, kTop}).Add<FpsControl>();
    counter.FpsText = AddLabel(counter.GetNode(), "FPS: --", {{0, 0}, {260, 44}}, Outlined(kSmallestText));
}

/// Hides whole canvases, so that a picture of the game shows the box alone.
void AddHider(engine::Node& scene) {
    auto& hider = scene.AddChild("CheatHideUI").Add<CheatHideUI>();
    for (engine::Node* child : scene.Children()) {
        if (child->Get<engine::Canvas>()) hider.listUIElements.push_back(*child);
    }
}

}  // namespace

void AddDebugTools(engine::Node& scene) {
    if (!platform::Get().settings.developer) return;
    AddHider(scene);  // first, so that the cheat popup itself is never hidden
    // A CheatManager that outlived an earlier scene is found here, so a later scene gets a new
    // hider but no second popup or counter.
    if (!engine::SceneManager::Find<CheatManager>()) {
        engine::Node& canvas = AddCanvas(scene, "CheatTools", kDebugCanvasOrder);
        AddFrameCounter(canvas);
        AddCheatPopup(canvas);
    }
}

}  // namespace scenes
