/*
 * Scrolls an image by shifting both corners of its `uvRect` equally, keeping its size.
 */
#include "game/foundation/fitting/BackgroundScroller.h"

#include "engine/core/Time.h"

void BackgroundScroller::Update() {
    const engine::Vec2 shift = engine::Vec2(_x, _y) * engine::Time::DeltaTime();
    _image->uvRect = {_image->uvRect.min + shift, _image->uvRect.max + shift};
}
