#include "scenes/popups/PrivacyPopupView.h"

#include <string>

#include "engine/ui/ControlName.h"
#include "game/popups/PrivacyText.h"
#include "platform/Platform.h"
#include "scenes/kit/Popups.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{900, 1000};
constexpr engine::Vec2 kButtonSize{520, 150};

/// The note, with the policy as a link when its address can be one: an address that would break out
/// of the link's tag stays out of the text.
std::string Note(const std::string& address) {
    const bool linkable = !address.empty() && address.find_first_of("\"<>") == std::string::npos;
    const std::string policy =
        linkable ? "<color=#3FA9F5><u><link=\"" + address + "\">privacy policy</link></u></color>"
                 : "privacy policy";
    return "Tumblejar keeps your progress on this device.\n\nTo pay for the game we show ads, and our "
           "ad and analytics partners may use an identifier of your device. Our " +
           policy + " tells you how.\n\nBy playing you agree to it.";
}

}  // namespace

PrivacyPopup& AddPrivacyPopup(engine::Node& canvas) {
    auto& privacy = canvas.AddChild("PrivacyPopup").Add<PrivacyPopup>();
    const Panel panel = DressPopup(privacy, "Privacy", {{0, 0}, kPanelSize});

    engine::TextStyle style = Paragraph(kBodyText);
    style.markup = true;  // our own text: only its link is markup
    style.minSize = kSmallestText;
    engine::Text& note = AddLabel(panel.node, Note(platform::Get().settings.privacyAddress),
                                  {{0, 90}, {kPanelSize.x - 96, 560}}, style);
    note.raycastTarget = true;  // so that a click on the link reaches the handler
    note.GetNode().Add<PrivacyText>().privacyText = note;

    AddButton(panel.node, Tone::Green, "Accept", {{0, 150}, kButtonSize, kBottom},
              ACTION(privacy, PrivacyPopup, OnAcceptPrivacy));
    return privacy;
}

Action OpensPrivacy(PrivacyPopup& popup) {
    return ACTION(popup, PrivacyPopup, OpenPopup);
}

}  // namespace scenes
