#pragma once

#include "engine/core/Template.h"

namespace Bootstrapper3rd {

/// Creates the object that carries the service managers, before the first scene and for the whole run.
inline void Execute(const engine::Template<engine::Node>& services) {
    engine::Instantiate(services).DontDestroyOnLoad();
}

}  // namespace Bootstrapper3rd
