#pragma once

#include "engine/physics/Physics.h"

/// The physics layers of the game scene.
namespace scenes::layers {

inline constexpr int kObjects = 8;
inline constexpr int kWalls = 9;

inline constexpr engine::LayerMask kObjectMask = engine::MaskOf(kObjects);
/// What the aim line may end on.
inline constexpr engine::LayerMask kAimMask = engine::MaskOf(kObjects) | engine::MaskOf(kWalls);

}  // namespace scenes::layers

/// The order in which the world is painted, back to front.
namespace scenes::depth {

inline constexpr int kBackground = -100;
inline constexpr int kGround = -20;
inline constexpr int kGlassBack = -10;
inline constexpr int kCloud = -5;  ///< Behind the held object, which hangs below it.
inline constexpr int kObjects = 0;
inline constexpr int kGlassFront = 10;
inline constexpr int kBursts = 12;
inline constexpr int kLines = 15;

}  // namespace scenes::depth
