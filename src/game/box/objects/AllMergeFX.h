#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/box/objects/ObjectData.h"

/// The recipe of a short effect that plays by itself.
using EffectTemplate = engine::Template<engine::Node>;

/// Shows a copy of the effect, if there is one, and removes it when it has had time to finish.
void PlayEffect(const EffectTemplate& effect, engine::Vec2 position, float scale = 1);

/// The merge effects, in the order of `MergeFXColor`.
struct AllMergeFX {
    std::vector<EffectTemplate> allParticles;

    const EffectTemplate& GetParticle(MergeFXColor color) const { return allParticles.at(int(color)); }
};
