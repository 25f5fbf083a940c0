#pragma once

#include "engine/physics/Physics.h"
#include "game/box/objects/BoosterObject.h"

/// The landed objects that reach into a circle.
std::vector<engine::Ref<DropObject>> LandedObjectsAround(engine::Vec2 center, float radius,
                                                         engine::LayerMask layers);

/// The bomb: explodes at its first contact and takes the landed objects around it along, unpaid.
class DropBomb : public BoosterObject {
public:
    engine::LayerMask objectLayer = 0;
    float radius = 1;  ///< Of the blast, in world units.
    EffectTemplate exploisonFx;

    void OnCollisionEnter(engine::Node& other) override;
};
