#pragma once

#include <vector>

#include "engine/core/System.h"

namespace engine {

class Canvas;

/// Keeps the enabled canvases in the order in which they are drawn, and fits them to the camera and
/// runs the layouts in each frame's layout pass.
class CanvasSystem : public System {
public:
    /// Bottom first: by sorting order, and among equals by the order of enabling.
    std::vector<Canvas*> DrawOrder() const;
    /// The canvases that are drawn and that take input, topmost first.
    std::vector<Canvas*> InputOrder() const;

    void Layout() override;

private:
    friend class Canvas;

    std::vector<Canvas*> _canvases;  ///< Enabled ones, in the order of enabling.
};

}  // namespace engine
