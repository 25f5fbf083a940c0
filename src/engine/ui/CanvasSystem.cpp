/*
 * Sorts copies of the list of enabled canvases for drawing and for input, and fits the canvases
 * before the layouts run.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

std::vector<Canvas*> CanvasSystem::DrawOrder() const {
    std::vector<Canvas*> order = _canvases;
    // Must be stable: among equal orders the canvas enabled last is drawn on top and, once
    // reversed, comes first for input.
    std::ranges::stable_sort(order, {}, &Canvas::sortingOrder);
    return order;
}

std::vector<Canvas*> CanvasSystem::InputOrder() const {
    std::vector<Canvas*> order = DrawOrder();
    std::erase_if(order, [](const Canvas* canvas) { return canvas->GetMode() != Canvas::Mode::Screen; });
    std::ranges::reverse(order);
    return order;
}

void CanvasSystem::Layout() {
    for (Canvas* canvas : _canvases) canvas->Fit();
    LayoutSystem::Run();
}

}  // namespace engine
