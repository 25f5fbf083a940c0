#include "game/box/boosters/Bomb.h"

#include <algorithm>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/box/objects/DropObject.h"

void Bomb::OnEndDrag(const engine::PointerEventData&) {
    if (!isDragable) return;
    const engine::Vec2 center = GetNode().Position();
    GetNode().SetParent(originParent.Get(), true);
    GetNode().SetLocalScale(0);
    Explode(center);
    engine::tween::Scale(GetNode(), 1, returnDuration / 2).SetDelay(returnDuration);
    // The icon is back in its place before it grows in again.
    Invoke([this] { rectTransform->SetAnchoredPosition(origin); }, returnDuration);
    if (image) image->raycastTarget = true;
    if (explosionPrefab) {
        engine::Node& blast = engine::Instantiate(explosionPrefab, center);
        blast.Destroy(2);
    }
}

void Bomb::Explode(engine::Vec2 center) const {
    // An object's collider may sit on a child of the object's node, so look upwards from each hit.
    std::vector<engine::Ref<DropObject>> hit;
    for (const auto& collider : engine::Physics::OverlapCircle(center, radius, objectLayer)) {
        if (!collider) continue;
        DropObject* object = collider->GetNode().GetInParent<DropObject>();
        if (object && object->isDroped && std::find(hit.begin(), hit.end(), object) == hit.end())
            hit.emplace_back(object);
    }
    for (const auto& object : hit) {
        if (object) object->DestroyObject();
    }
}
