#pragma once

#include "game/box/objects/BoosterObject.h"

/// The rainbow object: merges with the first ordinary object that it touches, as if it were its twin.
/// Walls, the floor, other rainbows and the bomb don't use it up.
class Colorfull : public BoosterObject {
public:
    void OnCollisionEnter(engine::Node& other) override;

private:
    void CancelMerge() override;
    void OnDestroy() override;

    const ObjectData* _preset = nullptr;  ///< Its own data, while it wears its partner's.
};
