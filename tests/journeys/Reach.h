#pragma once

#include <string>

#include "playtest/Driver.h"

namespace journeys {

/// Runs the game until `scene` is showing, as a player who accepts the consent form and closes every
/// ad. False if it doesn't come within that many seconds of game time.
bool Reach(playtest::Driver& game, const std::string& scene, double seconds = 30);

}  // namespace journeys
