#pragma once

#include "engine/core/Node.h"

namespace scenes {

/// The cheat popup and the frame counter sit on a canvas of their own, above the game.
inline constexpr int kDebugCanvasOrder = 9'000;

/// With the "developer" setting on, and only then: the cheat popup and the frame counter, once a run
/// (they survive scene loads), and a `CheatHideUI` over the canvases that the scene holds so far. Call
/// it last in a scene's builder.
void AddDebugTools(engine::Node& scene);

}  // namespace scenes
