/*
 * Switches a list of nodes off and on as the cheat popup raises its two events.
 */
#include "game/debug/CheatHideUI.h"

#include "game/debug/CheatManager.h"

void CheatHideUI::Awake() {
    // Both subscriptions end with this component.
    Listen(CheatManager::OnHideUI, &CheatHideUI::HideUI);
    Listen(CheatManager::OnShowUI, &CheatHideUI::ShowUI);
}

void CheatHideUI::HideUI() {
    for (const auto& element : listUIElements) {
        if (element) element->SetActive(false);
    }
}

void CheatHideUI::ShowUI() {
    for (const auto& element : listUIElements) {
        // An element that was already off before the hiding comes on too.
        if (element) element->SetActive(true);
    }
}
