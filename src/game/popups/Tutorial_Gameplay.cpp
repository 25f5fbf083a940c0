/*
 * Shows the gameplay lesson once: Start checks and clears the stored flag, fades the canvas in and
 * starts a routine that fades it out at a press.
 */
#include "game/popups/Tutorial_Gameplay.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "platform/Platform.h"

namespace Tutorial {

void Tutorial_Gameplay::Start() {
    if (!platform::Store().Load("Tutorial_Gameplay", true)) return;
    // Stored first, so that leaving the app during the lesson doesn't bring it back.
    platform::Store().Save("Tutorial_Gameplay", false);
    OpenPopup();
    StartRoutine(WaitForPress());
}

engine::Routine Tutorial_Gameplay::WaitForPress() {
    while (!engine::Input::PointerDown()) co_await engine::NextFrame();
    ClosePopup();
}

void Tutorial_Gameplay::OpenPopup() {
    if (!canvas) return;
    // Activated before the fade, as an inactive canvas would not be seen fading in.
    canvas->GetNode().SetActive(true);
    engine::tween::Fade(*canvas, 1, duration);
}

void Tutorial_Gameplay::ClosePopup() {
    if (!canvas) return;
    // Deactivated only when the fade is over, so that it stays visible until then.
    engine::tween::Fade(*canvas, 0, duration).OnComplete(Bind([this] {
        canvas->GetNode().SetActive(false);
    }));
}

}  // namespace Tutorial
