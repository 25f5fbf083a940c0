#include "game/box/objects/DropBomb.h"

#include <algorithm>

#include "game/box/GameController.h"
#include "game/foundation/sound/SoundFXManager.h"

std::vector<engine::Ref<DropObject>> LandedObjectsAround(engine::Vec2 center, float radius,
                                                         engine::LayerMask layers, const DropObject* except) {
    std::vector<engine::Ref<DropObject>> found;
    for (const auto& collider : engine::Physics::OverlapCircle(center, radius, layers)) {
        if (!collider) continue;
        DropObject* object = collider->GetNode().GetInParent<DropObject>();
        if (!object || object == except || !object->isDroped) continue;
        if (std::ranges::find(found, engine::Ref<DropObject>(object)) == found.end())
            found.emplace_back(object);
    }
    return found;
}

void DropBomb::OnCollisionEnter(engine::Node& other) {
    // Several contacts can begin in one step; the bomb goes off at the first alone.
    if (_exploded) return;
    _exploded = true;
    isAble = false;  // nothing merges with a bomb, not even another bomb
    Land(other.GetInParent<DropObject>());

    for (const auto& object : LandedObjectsAround(GetNode().Position(), radius, objectLayer, this)) {
        if (object) object->GetNode().Destroy();
    }
    // The box without the blast's objects is saved in this frame.
    if (GameController::Instance) GameController::Instance->SaveSoon();
    Sfx::Play("sfx_item_bomb");
    Sfx::Vibrate(VibrateMode::Medium);
    PlayEffect(exploisonFx, GetNode().Position());
    GetNode().Destroy();
}
