/*
 * Starts the online client and offers shortcuts that open a dialog of a given type through
 * GameUtils.
 */
#include "game/velmora/VelmoraManager.h"

#include "engine/core/Input.h"
#include "game/velmora/GameUtilsDialogs.h"
#include "game/velmora/VelmoraClient.h"

namespace Velmora {

void VelmoraManager::Start() {
    VelmoraClient::Initialize();
}

void VelmoraManager::Update() {
    if (!m_TestMode) return;
    // Keys reach the game as typed text; a frame may carry both.
    const std::string& typed = engine::Input::TypedText();
    // The two checks are independent: "as" in one frame asks for the rating dialog and then the
    // update dialog, while "aaa" asks for a single rating dialog.
    if (typed.find_first_of("aA") != std::string::npos) ShowRatePopup();
    if (typed.find_first_of("sS") != std::string::npos) ShowUpdatePopup();
}

void VelmoraManager::ShowUpdatePopup() {
    GameUtils::ShowDialog(PopupType::UPDATE);
}

void VelmoraManager::ShowRatePopup() {
    GameUtils::ShowDialog(PopupType::RATE);
}

void VelmoraManager::ShowMessageDialog() {
    GameUtils::ShowDialog(PopupType::SIMPLE);
}

}  // namespace Velmora
