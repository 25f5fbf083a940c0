/*
 * Turns clicks on stars into a rating and acts on it. Start numbers the stars and subscribes to
 * their clicks; each click then relights the row, and Rate counts what is lit. No score is stored
 * apart from the stars' own flags. Each way out destroys the root node, and with it the whole
 * canvas.
 */
#include "game/velmora/RateController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/player/GameManager.h"
#include "game/popups/InGameReviewManager.h"
#include "game/velmora/GameUtilsDialogs.h"
#include "game/velmora/PlayerPrefsConfig.h"

namespace Velmora {

void RateController::Start() {
    for (int index = 0; index < int(m_RateItems.size()); ++index) {
        if (!m_RateItems[index]) continue;
        m_RateItems[index]->m_Index = index;
        Listen(m_RateItems[index]->OnRateClick, &RateController::OnRateItemClick);  // ends with this page
    }
}

void RateController::OnRateItemClick(int index) {
    engine::Log::Info("Click on: {}", index);
    if (index < 0 || index >= int(m_RateItems.size())) return;
    if (m_RateItems[index] && m_RateItems[index]->m_IsEnable) {
        // A lit star may have lit ones after it, which must go dark: with four lit, a click on
        // index 1 darkens 2 and 3, and the loop below leaves 0 and 1 lit.
        for (std::size_t after = std::size_t(index) + 1; after < m_RateItems.size(); ++after) {
            if (m_RateItems[after]) m_RateItems[after]->SetEnable(false);
        }
    }
    for (int lit = 0; lit <= index; ++lit) {
        if (!m_RateItems[lit]) {
            engine::Log::Error("error: star {} is missing", lit);
            break;
        }
        m_RateItems[lit]->SetEnable(true);
    }
}

void RateController::Rate() {
    // Missing stars count as dark, so three lit stars lead to the message and four to the review.
    const auto lit =
        std::ranges::count_if(m_RateItems, [](const auto& star) { return star && star->m_IsEnable; });
    if (lit < PlayerPrefsConfig::MINIMUM_RATE_SUBMIT) {
        GameUtils::ShowDialog(PopupType::SIMPLE);
    } else {
        if (InGameReviewManager::Instance) InGameReviewManager::Instance->Request();
        if (GameManager::Instance) GameManager::Instance->OnRated();
    }
    CloseCanvas();
}

void RateController::Later() {
    CloseCanvas();
}

void RateController::Never() {
    // Refusing for good is recorded through the same call as a good rating.
    if (GameManager::Instance) GameManager::Instance->OnRated();
    CloseCanvas();
}

void RateController::CloseCanvas() {
    GetNode().Root().Destroy();
}

}  // namespace Velmora
