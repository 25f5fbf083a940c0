#pragma once

#include "game/popups/SettingBtn.h"

namespace engine {
class Popup;
}

/// The switches for music, sound and haptics. The rectangle ad shows below it while it is open.
class SettingPopup : public engine::Component {
public:
    engine::Ref<SettingBtn> musicBtn, soundBtn, hapicBtn;
    engine::Ref<engine::Popup> popup;

    void SwapMusic();
    void SwapSound();
    void SwapHapic();
    void ClosePopup();

protected:
    /// Runs at every opening. An override calls this one first.
    virtual void SetUp();

private:
    void Start() override { SetUp(); }
    /// Slides the switch and flips the setting, unless the switch is still sliding.
    static void Swap(SettingBtn* button, bool on, void (*set)(bool on));
};
