#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

/// What tools and tests may ask of and do to a running game, in the player's terms.
namespace BoxInspection {

/// Whether the game screen is running.
bool IsRunning();
/// Whether an object waits to be taken and input would take it.
bool CanDrop();
/// Takes the held object, aims it at world x (kept within the walls) and lets go. False if nothing
/// can be taken now.
bool DropAt(float worldX);
/// Puts a landed object of that level, 1 to 11, into the box. Throws `std::out_of_range` for
/// another level and `std::logic_error` when no game runs.
void Place(int level, engine::Vec2 world);
/// `{"point", "totalCoin", "currentLevel", "isGameOver", "held", "next", "box": [{"id", "level", "x",
/// "y", "radius", "shown"}]}`, with `held` null while nothing is held and `shown` the radius drawn now,
/// short of `radius` while an object grows in or shrinks into a merge. Null when no game runs.
nlohmann::json Describe();

}  // namespace BoxInspection
