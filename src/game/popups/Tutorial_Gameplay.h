#pragma once

#include "game/foundation/PopupBase.h"

namespace Tutorial {

/// How to play, shown over the first game and gone at the player's first new press.
class Tutorial_Gameplay : public PopupBase {
public:
    /// A fade alone: no scale and no change of what takes the pointer.
    void OpenPopup() override;
    void ClosePopup() override;

private:
    void Start() override;
    engine::Routine WaitForPress();
};

}  // namespace Tutorial
