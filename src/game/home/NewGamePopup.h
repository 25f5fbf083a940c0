#pragma once

#include "engine/ui/Button.h"
#include "game/foundation/PopupBase.h"

/// Asks, while a saved game exists, whether to continue it or to start anew.
class NewGamePopup : public PopupBase {
public:
    engine::Ref<engine::Button> newgameBtn, continueBtn;

    void OnNewGame();
    void ContinueGame();
};
