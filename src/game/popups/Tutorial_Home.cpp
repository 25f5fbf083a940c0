#include "game/popups/Tutorial_Home.h"

#include <algorithm>

#include "engine/ui/Mask.h"
#include "engine/ui/SpriteSwapper.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace Tutorial {

void Tutorial_Home::Start() {
    if (!platform::Store().Load("Tutorial_Home", true)) return;
    if (deactiveUser) deactiveUser->SetActive(true);
    platform::Store().Save("Tutorial_Home", false);
    if (unmask && newGameBtn) unmask->FitTo(*newGameBtn);
    if (handTap) handTap->SetActive(false);
    StartRoutine(Focus());
    ShowLogo();
}

void Tutorial_Home::ShowLogo() const {
    if (statScore) statScore->SetActive(false);
    if (logo) logo->SetActive(true);
}

engine::Routine Tutorial_Home::Focus() {
    co_await engine::EndOfFrame();
    ShowLogo();
    if (playButton) playButton->ShowDisabled();
    if (playText) playText->SetText("PLAY GAME");
    co_await engine::Seconds(0.25);
    PopupBase::OpenPopup();
    // The screen stays blocked while the lesson fades in: a tap let through then would open a popup
    // under the lesson's mask, and the newcomer would be left with nothing to tap.
    co_await engine::Seconds(duration);
    if (deactiveUser) deactiveUser->SetActive(false);
    co_await engine::Seconds(std::max(0.f, delayHand - duration));
    if (handTap && newGameBtn) {
        handTap->SetPosition(newGameBtn->GetNode().Position());
        handTap->SetActive(true);
    }
}

}  // namespace Tutorial
