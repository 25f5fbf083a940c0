#pragma once

#include "engine/core/DateTime.h"

/// The date and time of day. It follows the device's clock until it is set; from then on it moves
/// only with `Advance`.
namespace engine::WallClock {

/// Local time.
DateTime Now();
DateTime UtcNow();

void Set(DateTime local);
void Advance(double seconds);

}  // namespace engine::WallClock
