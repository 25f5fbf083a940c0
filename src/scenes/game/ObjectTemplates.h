#pragma once

#include "game/box/objects/DropObject.h"

namespace scenes {

/// The merge bursts of the twelve colours, from data/effects.json. Reach them with
/// `engine::Content<MergeBursts>()`.
struct MergeBursts {
    AllMergeFX fx;
    EffectTemplate explosion;  ///< The bomb's.

    static MergeBursts Load();
};

/// An object of the box; `DropObject::Init` gives it its level.
DropObject& BuildObject(engine::Node& root);
DropObject& BuildBomb(engine::Node& root);
DropObject& BuildRainbow(engine::Node& root);

}  // namespace scenes
