/*
 * Passes the scene's request on with no placement or callback, and does nothing without a game
 * manager.
 */
#include "game/player/InterTrigger.h"

#include "game/player/GameManager.h"

void InterTrigger::ShowInterAds() {
    if (GameManager::Instance) GameManager::Instance->ShowInterAds();
}
