/*
 * Casts a ray at the pointer's present position and answers from the hits: one test accepts any
 * hit, the other wants a canvas above the hit node.
 */
#include "game/foundation/PointerTools.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"

namespace GameTool {

bool IsPointerOverUIObject() {
    return !GetEventSystemRaycastResults().empty();
}

std::vector<engine::RaycastResult> GetEventSystemRaycastResults() {
    return engine::EventSystem::RaycastAll(engine::Input::PointerPosition());
}

bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& eventSystemRaysastResults) {
    // One hit on a canvas is enough, and an empty list gives false.
    return std::ranges::any_of(eventSystemRaysastResults, [](const engine::RaycastResult& hit) {
        return hit.node && hit.node->GetInParent<engine::Canvas>() != nullptr;
    });
}

bool IsPointerOverUIElement() {
    return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

}  // namespace GameTool
