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
/// Starts reading the bodies and faces of the objects that a game begins with, in the theme in play.
void PrefetchFirstObjects();
/// The ring of a merge's burst, which a merge of the largest objects draws whole.
inline constexpr const char* kBurstRingArt = "fx/ring";

}  // namespace scenes
