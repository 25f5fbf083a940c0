#pragma once

namespace scenes {

/// Creates the "Services" object, which carries the managers that live for the whole run. Call it
/// once, after the platform is installed and before the first scene.
void StartServices();

}  // namespace scenes
