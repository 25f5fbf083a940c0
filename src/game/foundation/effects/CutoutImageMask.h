#pragma once

#include "engine/ui/Image.h"

namespace Velmora {

/// An image inside a mask that shows everywhere but in the mask's shape: the dark around a spotlight.
/// It only turns the mask inside out for itself, so it costs nothing each time it is drawn.
class CutoutImageMask : public engine::Image {
public:
    bool DrawsOutsideMask() const override { return true; }
};

}  // namespace Velmora
