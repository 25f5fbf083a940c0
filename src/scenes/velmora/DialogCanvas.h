#pragma once

#include "engine/core/Node.h"
#include "game/velmora/PopupController.h"

namespace scenes {

/// The canvas drawn above everything else.
inline constexpr int kDialogCanvasOrder = 10'000;

/// The SDK's dialog canvas: one page each for the update offer, the connection notice, a message and
/// the star rating, a shared close button, all closed until the controller picks a page.
Velmora::PopupController& BuildDialogCanvas(engine::Node& root);

}  // namespace scenes
