#pragma once

#include <vector>

#include "engine/ui/Image.h"

/// Shows the frames of a sprite sheet one after another on the image of its node, in a loop. It starts
/// when the node is first active and stops for good when the node is switched off.
class UISpriteAnimSheet : public engine::Component {
public:
    std::vector<engine::Sprite> spriteSheet;
    float frameDelay = 0.1f;  ///< Seconds of game time a frame.
    engine::Ref<engine::Image> image;

    engine::Routine AnimLoading();

private:
    void Start() override;

    engine::RoutineHandle _animation;
};
