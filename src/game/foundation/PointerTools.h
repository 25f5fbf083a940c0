#pragma once

#include <vector>

#include "engine/ui/EventSystem.h"

/// Whether the pointer is over the UI, for input that must not reach the world through a button.
namespace GameTool {

/// Whether anything of the UI that takes the pointer lies under it now.
bool IsPointerOverUIObject();
/// What lies under the pointer now, topmost first.
std::vector<engine::RaycastResult> GetEventSystemRaycastResults();
/// Whether any of the hits belongs to the UI, that is, lies on a canvas.
bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& eventSystemRaysastResults);
bool IsPointerOverUIElement();

}  // namespace GameTool
