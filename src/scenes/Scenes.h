#pragma once

#include "engine/core/Node.h"

namespace scenes {

/// Makes the three scenes known to the engine.
void RegisterScenes();

void BuildBootScene(engine::Node& scene);
void BuildHomeScene(engine::Node& scene);
void BuildGameScene(engine::Node& scene);

/// The managers that the boot scene creates for the whole run.
void AddRunManagers(engine::Node& scene);

}  // namespace scenes
