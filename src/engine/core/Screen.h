#pragma once

#include "engine/core/Math.h"

/// The screen in pixels, counted from the bottom left. Its shape is fixed at launch.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();

/// For the host, before the first scene.
void Configure(int width, int height, float dpi = 160);

}  // namespace engine::Screen
