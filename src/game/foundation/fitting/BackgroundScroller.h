#pragma once

#include "engine/ui/Image.h"

/// Slides a repeating picture along, for scenery that drifts.
class BackgroundScroller : public engine::Component {
public:
    engine::Ref<engine::RawImage> _image;
    float _x = 0.01f;  ///< Of the picture a second.
    float _y = 0.01f;

private:
    void Update() override;
};
