#include "game/foundation/effects/UIDragableObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

void UIDragableObject::Awake() {
    rectTransform = GetNode().GetOrAdd<engine::RectTransform>();
    originParent = GetNode().Parent();
    isDragable = true;
    origin = rectTransform->AnchoredPosition();
}

void UIDragableObject::OnBeginDrag(const engine::PointerEventData&) {
    if (!isDragable) return;
    GetNode().SetParent(&GetNode().Root(), true);
    GetNode().SetAsLastSibling();  // drawn above everything else there
    image->raycastTarget = false;
}

void UIDragableObject::OnDrag(const engine::PointerEventData& eventData) {
    if (!isDragable) return;
    if (const auto camera = engine::Camera::Main())
        GetNode().SetPosition(camera->ScreenToWorld(eventData.position));
}

void UIDragableObject::OnEndDrag(const engine::PointerEventData&) {
    if (!isDragable) return;
    GetNode().SetParent(originParent.Get(), true);
    engine::tween::AnchoredPosition(*rectTransform, origin, returnDuration);
    image->raycastTarget = true;
}
