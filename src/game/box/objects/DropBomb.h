#pragma once

#include "engine/physics/Physics.h"
#include "game/box/objects/BoosterObject.h"

/// The landed objects that reach into a circle, but `except`.
std::vector<engine::Ref<DropObject>> LandedObjectsAround(engine::Vec2 center, float radius,
                                                         engine::LayerMask layers,
                                                         const DropObject* except = nullptr);

/// The bomb: explodes at its first contact and takes the landed objects around it along, unpaid.
class DropBomb : public BoosterObject {
public:
    engine::LayerMask objectLayer = 0;
    float radius = 1;  ///< Of the blast, in world units.
    EffectTemplate exploisonFx;

    void OnCollisionEnter(engine::Node& other) override;
    bool HasExploded() const { return _exploded; }

private:
    bool _exploded = false;
};
