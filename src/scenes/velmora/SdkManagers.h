#pragma once

#include "engine/core/Node.h"

namespace scenes {

/// The SDK's manager, which survives scene loads and probes the network as it starts, then the game's
/// reminder scheduler. In this order the SDK's reminder set-up runs first and the game's second, so
/// the game's 30 reminders are the ones that remain. The "developer" setting turns on the SDK's test
/// keys.
void AddSdkManagers(engine::Node& scene);

}  // namespace scenes
