#pragma once

#include "game/box/objects/BoosterObject.h"

/// The rainbow object: merges with the first ordinary object that it touches, as if it were its twin.
/// Walls, the floor, other rainbows and the bomb don't use it up.
class Colorfull : public BoosterObject {
public:
    void OnCollisionEnter(engine::Node& other) override;
    /// A rainbow in mid-slide wears its partner's data and is still saved as the rainbow.
    const ObjectData* SavedData() const override { return _preset && IsMerging() ? _preset : data; }

private:
    void CancelMerge() override;
    void OnDestroy() override;

    const ObjectData* _preset = nullptr;  ///< Its own data, while it wears its partner's.
};
