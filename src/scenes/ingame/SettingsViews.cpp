/*
 * Builds the pause popup and the plain settings popup, which share the switch rows, the optional
 * Privacy button and the close button through DressSettings. Each switch sends its tap to the
 * popup component, and the component keeps the SettingBtn that shows the state. The pause popup
 * adds Replay and Home, and a scene transition aimed at the home scene. Both are handed out as
 * templates that carry the privacy popup's reference along until they are run.
 */
#include "engine/ui/SceneTransition.h"
#include "game/foundation/SceneNames.h"
#include "game/ingame/SettingPopupIngame.h"
#include "game/popups/PrivacyPopup.h"
#include "scenes/Services.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"
#include "scenes/popups/PrivacyPopupView.h"

namespace scenes {

namespace {

// Rows are 140 high, so this pitch leaves 30 between them.
constexpr float kRowPitch = 170;
constexpr engine::Vec2 kSwitchSize{250, 120};

/// One row: the setting's icon and name, and its switch on the right.
SettingBtn& AddSwitchRow(engine::Node& panel, float y, const char* icon, const char* name, Action action) {
    engine::Node& row = AddRect(panel, name, {{0, y}, {760, 140}, kTop});
    AddIcon(row, icon, {{70, 0}, {96, 96}, kLeft});
    AddLabel(row, name, {{290, 0}, {300, 90}, kLeft}, Ink(kBodyText + 4, engine::TextAlign::Left));
    // The outlined pill of the other controls: the switch tints it, and its cream knob slides.
    engine::Image& track = AddImage(row, "ui/pill_light", {{-kSwitchSize.x / 2, 0}, kSwitchSize, kRight});
    track.raycastTarget = true;
    MakeButton(track.GetNode(), std::move(action));
    // SettingBtn shares the track's node with the button. It gets the track as the picture to tint
    // and the knob's rectangle as the part to move; the knob starts in the middle and takes its
    // side from the component.
    auto& toggle = track.GetNode().Add<SettingBtn>();
    toggle.settingBtn = track;
    engine::Image& knob = AddImage(track.GetNode(), "ui/pill_light", {{0, 0}, {96, 96}});
    toggle.iconMove = knob.GetNode().Get<engine::RectTransform>();
    return toggle;
}

/// The three switches of any settings popup, and its close button.
void DressSettings(SettingPopup& settings, const Panel& panel, const engine::Ref<PrivacyPopup>& privacy) {
    // The first row's height, measured down from the panel's top edge; the others follow at 170
    // and 340 below it.
    const float top = -kPanelHeader - 110;
    // The actions name SettingPopup's methods, so the same wiring serves the pause popup, whose
    // component is passed in here as a SettingPopup.
    settings.musicBtn =
        AddSwitchRow(panel.node, top, "icons/music", "Music", ACTION(settings, SettingPopup, SwapMusic));
    settings.soundBtn = AddSwitchRow(panel.node, top - kRowPitch, "icons/sound", "Sound",
                                     ACTION(settings, SettingPopup, SwapSound));
    settings.hapicBtn = AddSwitchRow(panel.node, top - 2 * kRowPitch, "icons/vibrate", "Vibration",
                                     ACTION(settings, SettingPopup, SwapHapic));
    // An empty reference means no Privacy button. The test must come before the dereference below
    // it.
    if (privacy) {
        Action open = OpensPrivacy(*privacy);
        AddButton(panel.node, Tone::Blue, "Privacy", {{0, 90}, {460, 130}, kBottom}, std::move(open),
                  "icons/shield");
    }
    AddCloseButton(panel.node, ACTION(settings, SettingPopup, ClosePopup));
}

engine::Popup& BuildPause(engine::Node& root, const engine::Ref<PrivacyPopup>& privacy) {
    root.name = "SettingPopupIngame";
    auto& pause = AddPopupView<SettingPopupIngame>(root);
    engine::Popup& popup = *pause.popup;
    auto& transition = root.Add<engine::SceneTransition>();
    // The target scene is fixed here; the pause component only gets the transition to use.
    transition.scene = kHomeScene;
    pause.sceneTransition = transition;
    const Panel panel = DressPopup(popup, "Paused", {{0, 200}, {900, 1090}});
    DressSettings(pause, panel, privacy);
    // From the panel's bottom, this row spans 225 to 375 and the Privacy button 25 to 155, so the
    // two can show together.
    engine::Node& buttons = AddRect(panel.node, "Buttons", {{0, 300}, {800, 150}, kBottom});
    AddButton(buttons, Tone::Green, "Replay", {{-200, 0}, {380, 150}},
              ACTION(pause, SettingPopupIngame, Replay), "icons/replay");
    AddButton(buttons, Tone::Blue, "Home", {{200, 0}, {380, 150}},
              ACTION(pause, SettingPopupIngame, ReturnHome), "icons/home");
    buttons.SetActive(false);  // the pause popup's own set-up shows them
    pause.buttonHolder = buttons;
    AddMrecPlaceholder(root);
    return popup;
}

engine::Popup& BuildSettings(engine::Node& root, const engine::Ref<PrivacyPopup>& privacy) {
    root.name = "SettingPopup";
    auto& settings = AddPopupView<SettingPopup>(root);
    engine::Popup& popup = *settings.popup;
    // Without the way to the privacy note the panel ends below the switches.
    const Panel panel = DressPopup(popup, "Settings", {{0, 200}, {900, privacy ? 880.f : 740.f}});
    DressSettings(settings, panel, privacy);
    AddMrecPlaceholder(root);
    return popup;
}

}  // namespace

engine::Template<engine::Popup> PausePopupTemplate(const engine::Ref<PrivacyPopup>& privacy) {
    // The reference is captured by value, because the template runs after this function has
    // returned. Whether the Privacy button appears is decided at that moment, when the popup is
    // built.
    return [privacy](engine::Node& root) -> engine::Popup& { return BuildPause(root, privacy); };
}

engine::Template<engine::Popup> SettingPopupTemplate(const engine::Ref<PrivacyPopup>& privacy) {
    return [privacy](engine::Node& root) -> engine::Popup& { return BuildSettings(root, privacy); };
}

// Gives an action that opens the plain settings popup from the given node, ready to be put on a
// button.
Action OpensSettings(engine::Node& node, const engine::Ref<PrivacyPopup>& privacy) {
    return Opens(node, "SettingPopup", SettingPopupTemplate(privacy));
}

}  // namespace scenes
