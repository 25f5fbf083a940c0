/*
 * Shows the music, sound and haptics settings as three switches and writes changes back to the
 * sound managers. SetUp places the switches from the managers' current values. A tap goes through
 * a Swap method, which reads the current value and hands it to the shared Swap together with the
 * matching setter.
 */
#include "game/popups/SettingPopup.h"

#include "engine/ui/Popup.h"
#include "game/foundation/sound/BackgroundMusic.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"

namespace {

bool MusicOn() {
    return BackgroundMusic::Instance && BackgroundMusic::Instance->BgmOn();
}
bool SoundOn() {
    return SoundFXManager::Instance && SoundFXManager::Instance->SoundOn();
}
bool HapticsOn() {
    return SoundFXManager::Instance && SoundFXManager::Instance->VibrateOn();
}

void SetMusic(bool on) {
    if (BackgroundMusic::Instance) BackgroundMusic::Instance->SetBgmOn(on);
}
void SetSound(bool on) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->SetSoundOn(on);
}
void SetHaptics(bool on) {
    if (SoundFXManager::Instance) SoundFXManager::Instance->SetVibrateOn(on);
}

}  // namespace

void SettingPopup::SetUp() {
    if (musicBtn) musicBtn->SetState(MusicOn());
    if (soundBtn) soundBtn->SetState(SoundOn());
    if (hapicBtn) hapicBtn->SetState(HapticsOn());
    Sfx::Play("sfx_ui_open_popup");
    if (GameManager::Instance) GameManager::Instance->ShowMrec(MrecPosition::BottomCenter, 0, 0, false);
}

// `on` is the value before the tap, so the switch slides the other way and `set` gets the
// opposite. A tap during a slide changes neither, which keeps knob and setting in step.
void SettingPopup::Swap(SettingBtn* button, bool on, void (*set)(bool on)) {
    if (!button || button->IsAnimRunning()) return;
    if (on) {
        button->TurnOff();
    } else {
        button->TurnOn();
    }
    set(!on);
}

void SettingPopup::SwapMusic() {
    Swap(musicBtn.Get(), MusicOn(), &SetMusic);
}

void SettingPopup::SwapSound() {
    Swap(soundBtn.Get(), SoundOn(), &SetSound);
}

void SettingPopup::SwapHapic() {
    Swap(hapicBtn.Get(), HapticsOn(), &SetHaptics);
}

// The banner is asked for whether or not a popup is assigned.
void SettingPopup::ClosePopup() {
    if (GameManager::Instance) GameManager::Instance->ShowBanner();
    if (popup) popup->Close();
}
