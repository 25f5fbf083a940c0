#include "game/box/anim/BallAnim.h"

#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"

void BallAnim::SetSkin(const std::string& skinID) {
    // The pose is worked out afresh at each drawing, so the new skin shows at once in the present pose.
    engine::Skeleton* skeleton = World();
    if (!skeleton) skeleton = Canvas();
    if (skeleton) skeleton->SetSkin(skinID);
}

bool BallAnim::IsInCameraPos() const {
    return anim && anim->IsVisible();
}
