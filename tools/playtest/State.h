#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/Driver.h"

namespace playtest {

/// What the player sees now: the scene, the controls a tap would reach, the visible texts, the ads on
/// screen, and the box while a game runs (null elsewhere).
nlohmann::json State(Driver& game);

}  // namespace playtest
