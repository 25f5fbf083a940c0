/*
 * Adds up the rewards of the levels that the display has stacked, shows an icon for each target
 * reached, and pays the coins on closing. Start works out numCoin and ClosePopup pays it, so
 * closing has to come after Start. With no coins and no chests Start closes the popup itself,
 * which raises OnClose as well.
 */
#include "game/ingame/UnlockPopup.h"

#include <string>

#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/box/GameController.h"
#include "game/box/display/TargetDisplay.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/foundation/sound/SoundFXManager.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

void UnlockPopup::Start() {
    Sfx::Play("sfx_ui_open_popup");
    currentLevel = GameController::Instance ? GameController::Instance->currentLevel : 0;
    numCoin = 0;
    numChest = 0;
    if (TargetDisplay* display = TargetDisplay::Instance.Get()) {
        // Each entry counts, so a level stacked twice adds its coins twice.
        for (const int level : display->stackPrice) {
            // A level without a row is worth nothing.
            if (const InGameUnlockData* row = GetUnlockData(level)) {
                numCoin += row->coin;
                numChest += row->chest;
            }
        }
        if (iconTarget && iconHolder) {
            for (const ObjectData* object : display->GetTargetReachedList()) {
                if (!object) continue;
                IconResize& icon = engine::Instantiate(iconTarget, iconHolder.Get());
                icon.SetSprite(object->sprite, false);
                icon.GetNode().SetActive(true);
            }
        }
    }
    // A missing key loads as true, and ClosePopup saves false, so the hand shows only until the
    // first close, even that of an empty popup.
    if (platform::Store().Load("Tutorial_DoubleClaim", true)) {
        if (adsIcon) adsIcon->SetActive(false);
        if (handClick) handClick->SetActive(true);
    }
    if (numCoin > 0 || numChest > 0) {
        if (coinText) coinText->SetText(std::to_string(numCoin));
    } else {
        ClosePopup();
    }
}

void UnlockPopup::ClosePopup() {
    if (_closed) return;
    _closed = true;
    // Paid before OnClose is raised, so that its listeners find the coins already added.
    if (GameManager::Instance) GameManager::Instance->AddCoin(numCoin);
    OnClose.Raise();
    platform::Store().Save("Tutorial_DoubleClaim", false);
    if (popup) popup->Close();
}

const InGameUnlockData* UnlockPopup::GetUnlockData(int level) const {
    for (const auto& row : unlockDatas) {
        if (row.level == level) return &row;
    }
    return nullptr;
}
