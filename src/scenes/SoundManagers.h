#pragma once

#include "engine/core/Node.h"

namespace scenes {

/// Adds the music and the effects managers, each on a child of `services`.
void AddSoundManagers(engine::Node& services);

}  // namespace scenes
