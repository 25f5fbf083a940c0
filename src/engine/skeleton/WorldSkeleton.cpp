/*
 * Moves a skeleton's clock on with each update, in view or not, and draws it with the node's
 * transform.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

bool WorldSkeleton::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    // The bounds are those at rest, so a pose that reaches beyond them doesn't count.
    return IsActiveAndEnabled() && camera && camera->Shows(GetNode()) &&
           camera->View().Overlaps(GetNode().WorldTransform().Bounds(skeleton.Bounds()));
}

void WorldSkeleton::Draw(Renderer& renderer, const Camera&) {
    skeleton.Draw(renderer, GetNode().WorldTransform(), color);
}

void WorldSkeleton::Update() {
    skeleton.Advance(Time::DeltaTime());
}

}  // namespace engine
