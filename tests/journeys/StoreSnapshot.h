#pragma once

#include <nlohmann/json.hpp>

namespace journeys {

/// What the save store holds of the player's progress and purchases, the wallet, the box, the
/// daily reward, the wheel and the once-only flags among it, as one JSON object of the keys present.
nlohmann::json StoreSnapshot();

/// Empty when the snapshot could be a game's at all, else what is impossible in it: a count below
/// zero, a chosen theme that isn't owned.
std::string ImpossibleIn(const nlohmann::json& snapshot);

}  // namespace journeys
