#include "game/foundation/effects/UIDragableObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"

namespace {

/// Moves the node under another parent where it stands on the screen: a rectangle would otherwise take
/// its old anchored position in the new parent.
void Reparent(engine::Node& node, engine::Node* parent) {
    const engine::Vec2 world = node.Position();
    node.SetParent(parent, true);
    node.SetPosition(world);
}

}  // namespace

void UIDragableObject::Awake() {
    rectTransform = GetNode().GetOrAdd<engine::RectTransform>();
    originParent = GetNode().Parent();
    isDragable = true;
    origin = rectTransform->AnchoredPosition();
}

void UIDragableObject::OnBeginDrag(const engine::PointerEventData&) {
    if (!isDragable) return;
    Reparent(GetNode(), &GetNode().Root());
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
    Reparent(GetNode(), originParent.Get());
    engine::tween::AnchoredPosition(*rectTransform, origin, returnDuration);
    image->raycastTarget = true;
}
