#pragma once

#include "engine/physics/Physics.h"
#include "game/box/objects/AllMergeFX.h"
#include "game/foundation/effects/UIDragableObject.h"

/// A bomb icon that the player drags over the box: where it is let go, the landed objects within
/// `radius` are removed and paid for. It costs nothing; a scene that wants it places it on the UI.
class Bomb : public UIDragableObject {
public:
    engine::LayerMask objectLayer = 0;
    float radius = 1;  ///< World units around the icon.
    EffectTemplate explosionPrefab;

    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    void Explode(engine::Vec2 center) const;
};
