#include "game/ingame/UnlockMaxPopup.h"

#include <string>

#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/box/Spawner.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"

void UnlockMaxPopup::Start() {
    if (valueText) valueText->SetText(std::to_string(count));
    Sfx::Play("sfx_ui_open_popup");
}

void UnlockMaxPopup::Awake() {
    _paid = true;
    if (GameManager::Instance) GameManager::Instance->AddCoin(count);
}

void UnlockMaxPopup::ClosePopup() {
    if (_closed) return;
    _closed = true;
    if (popup) popup->Close();
    // The spawner owns the reset, so it goes on after this popup is gone.
    if (Spawner::Instance) Spawner::Instance->StartRoutine(Spawner::Instance->ResetBoard());
}
