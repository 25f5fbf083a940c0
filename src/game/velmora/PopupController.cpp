/*
 * Shows one dialog page by comparing the type of each with m_Type. This happens once at start, so
 * a type that is set later needs another call of UpdateUI. The closing and quitting actions work
 * on the whole canvas or the engine, not on a page.
 */
#include "game/velmora/PopupController.h"

#include "engine/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/player/GameManager.h"
#include "game/velmora/GameUtilsDialogs.h"
#include "platform/Platform.h"

namespace Velmora {

void PopupController::OnEnable() {
    if (GameManager::Instance) GameManager::Instance->HideMrec();  // it would cover the dialog
}

void PopupController::Start() {
    UpdateUI();
}

void PopupController::OnDisable() {
    // The event is static: its listeners hear of every canvas, not of a particular one.
    OnClosePopup.Raise();
}

void PopupController::UpdateUI() {
    for (const engine::Ref<VelmPopup>& page : m_Pops) {
        if (!page) continue;
        const bool shown = page->type == m_Type;
        page->GetNode().SetActive(shown);
        // Only the page being shown decides about the button; if no page matches, the button stays
        // as it was.
        if (shown && m_ButtonClose) m_ButtonClose->SetActive(page->isCloseable);
    }
}

void PopupController::OnClose() {
    GetNode().Root().Destroy();
}

void PopupController::CloseApplication() {
    engine::Engine::Get().RequestQuit();
}

void PopupController::ResetScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void PopupController::UpdateClick() {
    GameUtils::OpenAppStoreGame(platform::Get().settings.identifier);
    CloseApplication();
}

}  // namespace Velmora
