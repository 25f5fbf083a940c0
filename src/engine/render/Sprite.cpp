/*
 * Wraps a picture, named or given, in a shared source that copies of a sprite hold in common.
 */
#include "engine/render/Sprite.h"

#include "engine/render/device/PixelSource.h"
#include "engine/render/device/Pixels.h"

namespace engine {

Sprite::Sprite(std::string_view name, Border border)
    : _source(name.empty() ? nullptr : PixelSource::Named(name)), _border(border) {}

Sprite::Sprite(Picture picture, Border border) : _border(border) {
    // The source is const once shared, so the alpha is multiplied in while the picture is still
    // owned here.
    pixels::Premultiply(picture);
    _source = std::make_shared<PixelSource>(std::move(picture));
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return _source ? _source->Name() : kNone;
}

Vec2 Sprite::Size() const {
    return _source ? _source->Size() : Vec2(0, 0);
}

}  // namespace engine
