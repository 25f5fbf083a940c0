/*
 * Builds the popup that asks whether to abandon the running game, with one button to start afresh,
 * one to continue and a close button, each bound to a method of `NewGamePopup`.
 */
#include "game/home/NewGamePopup.h"
#include "scenes/home/HomeScreen.h"
#include "scenes/kit/Popups.h"

namespace scenes {

NewGamePopup& AddNewGamePopup(HomeScreen& home) {
    auto& popup = home.popups.AddChild("NewGamePopup").Add<NewGamePopup>();
    const engine::Vec2 size{900, 880};
    const Panel panel = DressPopup(popup, "New game", {{0, HomeScreen::kPopupLift}, size});
    AddLabel(panel.node, "Start a new game?", {{0, 200}, {size.x - 120, 80}}, Ink(kTitleText * 0.8f));
    AddLabel(panel.node, "The jar you are playing now will be emptied.", {{0, 95}, {size.x - 140, 120}},
             Paragraph(kBodyText));
    // Measured from the panel's bottom, this button covers 235 to 385 and the next one 60 to 210,
    // so they stand 25 apart. The popup keeps the button parts of both, not their nodes.
    popup.newgameBtn = AddButton(panel.node, Tone::Blue, "New game", {{0, 310}, {600, 150}, kBottom},
                                 ACTION(popup, NewGamePopup, OnNewGame), "icons/replay")
                           .button;
    popup.continueBtn = AddButton(panel.node, Tone::Green, "Continue", {{0, 135}, {600, 150}, kBottom},
                                  ACTION(popup, NewGamePopup, ContinueGame), "icons/play")
                            .button;
    AddCloseButton(panel.node, ACTION(popup, NewGamePopup, ClosePopup));
    return popup;
}

}  // namespace scenes
