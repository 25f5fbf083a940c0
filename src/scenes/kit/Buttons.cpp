/*
 * Makes the game's buttons, either a wide face with a label and an optional icon or a round face
 * with an icon alone. Both kinds pick their picture by tone and go through MakeButton, which adds
 * the button, its control name, the click sound and the action. The returned StyledButton refers
 * to the parts, and a part that was not made is left empty.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "engine/ui/ControlName.h"
#include "game/foundation/sound/SoundFXManager.h"

namespace scenes {
namespace {

// The result completes a picture's name, as in ui/button_green or ui/round_amber. Grey leaves the
// switch and shares the final return, which also covers a value outside the enum.
std::string_view ToneName(Tone tone) {
    switch (tone) {
        case Tone::Green:
            return "green";
        case Tone::Blue:
            return "blue";
        case Tone::Amber:
            return "amber";
        case Tone::Coral:
            return "coral";
        case Tone::Grey:
            break;
    }
    return "grey";
}

/// The picture's face sits above its darker lip, so what is on it is raised by this much.
constexpr float kFaceLift = 8;
constexpr float kSideMargin = 36;
constexpr float kIconGap = 14;

}  // namespace

// Works on its own copy and turns off the click sound that MakeButton would otherwise add.
Action Quiet(Action action) {
    action.clicks = false;
    return action;
}

// Can be used on a node that already has a button: the button is reused and the name replaced, but
// the handlers are subscribed again.
engine::Button& MakeButton(engine::Node& node, Action action) {
    auto& button = node.GetOrAdd<engine::Button>();
    if (auto* name = node.Get<engine::ControlName>()) {
        name->name = action.name;
    } else {
        node.Add<engine::ControlName>(action.name);
    }
    if (action.clicks) button.onClick.Subscribe(&button, [] { Sfx::Play("sfx_ui_click"); });
    button.onClick.Subscribe(std::move(action.run));
    return button;
}

StyledButton AddButton(engine::Node& parent, Tone tone, std::string label, const Place& place, Action action,
                       std::string_view icon) {
    engine::Image& face = AddImage(parent, "ui/button_" + std::string(ToneName(tone)), place);
    engine::Node& node = face.GetNode();
    // The name has to be read before the action is moved into MakeButton below.
    node.name = action.name;
    engine::Button& button = MakeButton(node, std::move(action));

    // The label fills the face; with an icon, the two sit together in its middle.
    const engine::TextStyle style = Outlined(std::min(kButtonText, place.size.y * 0.4f));
    const float room = place.size.x - 2 * kSideMargin;
    float labelWidth = room;
    float labelCentre = 0;
    engine::Ref<engine::Image> iconImage;
    if (!icon.empty()) {
        const float side = place.size.y * 0.6f;
        // For a 380 by 150 button, room is 308 and the icon's side 90, so the label gets at most
        // 204. A label measuring 160 gives left = -132, the icon's centre at -87 and the label's
        // at 52, and the pair spans -132 to 132. The upper bound must not be negative, as
        // std::clamp requires, so a button this high with an icon needs a width of at least 176.
        labelWidth = std::clamp(engine::TextBlock::Measure(label, style).x, 0.f, room - side - kIconGap);
        const float left = -(side + kIconGap + labelWidth) / 2;
        iconImage = AddIcon(node, icon, {{left + side / 2, kFaceLift}, engine::Vec2(side)});
        labelCentre = left + side + kIconGap + labelWidth / 2;
    }
    // The label is moved only here, after it has been measured.
    engine::Text& text =
        AddLabel(node, std::move(label), {{labelCentre, kFaceLift}, {labelWidth, place.size.y - 36}}, style);
    return {node, button, face, text, iconImage};
}

StyledButton AddRoundButton(engine::Node& parent, Tone tone, std::string_view icon, const Place& place,
                            Action action) {
    engine::Image& face = AddIcon(parent, "ui/round_" + std::string(ToneName(tone)), place);
    engine::Node& node = face.GetNode();
    node.name = action.name;
    engine::Button& button = MakeButton(node, std::move(action));
    // The shorter side sets the icon's size, so it fits a place that is not square. At 190 the
    // icon is about 106 wide and raised by 7.6.
    const float side = std::min(place.size.x, place.size.y);
    engine::Image& iconImage = AddIcon(node, icon, {{0, side * 0.04f}, engine::Vec2(side * 0.56f)});
    return {node, button, face, nullptr, iconImage};
}

}  // namespace scenes
