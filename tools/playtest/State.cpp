/*
 * Gathers one JSON snapshot without running a frame; `Controls` and `Texts` each lay out the
 * canvases first, so neither reads stale positions.
 */
#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "game/box/BoxInspection.h"

namespace playtest {

nlohmann::json State(Driver& game) {
    return {
        {"scene", engine::SceneManager::ActiveSceneName()},
        {"controls", game.Controls()},
        {"texts", game.Texts()},
        {"ads", game.Ads()},
        {"game", BoxInspection::Describe()},
    };
}

}  // namespace playtest
