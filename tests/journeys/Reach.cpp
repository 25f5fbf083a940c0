/*
 * Waits through the driver for the named scene, and at each check first taps whichever consent, ad
 * or sheet control can be tapped.
 */
#include "journeys/Reach.h"

#include "engine/core/SceneManager.h"

namespace journeys {

bool Reach(playtest::Driver& game, const std::string& scene, double seconds) {
    return game.WaitUntil(
        [&] {
            for (const char* control : {"Consent.Accept", "Ad.Close", "Sheet.Close"}) {
                if (game.CanTap(control)) game.Tap(control);
            }
            return engine::SceneManager::ActiveSceneName() == scene;
        },
        seconds);
}

}  // namespace journeys
