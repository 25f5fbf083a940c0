#pragma once

#include "game/foundation/PopupBase.h"

/// A popup that checks for a network a second after it wakes and after each closing, and opens itself
/// if there is none. Placed only when the settings ask for it.
class InternetChecking : public PopupBase {
public:
    static inline engine::Ref<InternetChecking> Instance;

    float threshHold = 1;  ///< Seconds of game time before the check.

    void OpenPopup() override;
    void ClosePopup() override;
    void CheckInternet();
    bool IsOpen() const { return isOpenning; }

private:
    void Awake() override;
    void Update() override;

    float counter = 0;
    bool isOpenning = false;
};
