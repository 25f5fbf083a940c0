#pragma once

#include "game/box/objects/DropObject.h"

/// An object that a booster puts into the player's hand. Its template gives it its data, look and mass.
class BoosterObject : public DropObject {
public:
    void Init(const ObjectData* /*unused*/) override { Appear(); }

protected:
    float FullScale() const override { return data->objectScale; }
};
