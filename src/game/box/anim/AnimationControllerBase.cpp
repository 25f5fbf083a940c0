/*
 * Every call looks its skeleton up anew and does nothing if there is none. `PlayAnimation` drops
 * repeats by comparing names with `currentAnim`, then hands over to `PlayHasReset`, which does the
 * starting. The routines wait between two steps, and those that call the skeleton directly go past
 * that comparison.
 */
#include "game/box/anim/AnimationControllerBase.h"

#include "engine/skeleton/CanvasSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"

engine::Skeleton* AnimationControllerBase::World() const {
    return anim ? &anim->skeleton : nullptr;
}

engine::Skeleton* AnimationControllerBase::Canvas() const {
    return animUI ? &animUI->skeleton : nullptr;
}

engine::Skeleton* AnimationControllerBase::Chosen() const {
    return _type == Type::Animation ? World() : Canvas();
}

void AnimationControllerBase::PlayAnimation(const std::string& animName, bool isLoop, float timeScale) {
    // Only the name counts: the same name with another loop flag or time scale changes nothing.
    if (animName == currentAnim) return;
    currentAnim = animName;
    PlayHasReset(animName, isLoop, timeScale);
}

void AnimationControllerBase::PlayHasReset(const std::string& animName, bool isLoop, float timeScale) {
    // The time scale goes on the playback that `Play` returns, whereas `SetTimeScale` sets the one
    // of the whole world skeleton.
    if (engine::Skeleton* skeleton = Chosen()) skeleton->Play(animName, isLoop)->timeScale = timeScale;
}

void AnimationControllerBase::SetTimeScale(float timeScale) {
    if (engine::Skeleton* skeleton = World()) skeleton->timeScale = timeScale;
}

void AnimationControllerBase::PlayTwoAnim(const std::string& animName_1, const std::string& animName_2,
                                          float delay, bool, bool, float, float) {
    StartRoutine(PlayTwoAnimCoro(animName_1, animName_2, delay));
}

// The names are taken by value because the routine outlives the call that started it, and
// references could dangle after the wait.
engine::Routine AnimationControllerBase::PlayTwoAnimCoro(std::string animName_1, std::string animName_2,
                                                         float delay) {
    PlayAnimation(animName_1, true, 1);
    co_await engine::Seconds(delay);
    PlayAnimation(animName_2, true, 1);
}

engine::Routine AnimationControllerBase::PlayAnimUI_1To_2(std::string animName_1, std::string animName_2,
                                                          bool isLoop_1, bool isLoop_2, float timeScale_1,
                                                          float timeScale_2) {
    engine::Skeleton* skeleton = Canvas();
    if (!skeleton) co_return;
    const auto first = skeleton->Play(animName_1, isLoop_1);
    skeleton->timeScale = timeScale_1;
    // Written by hand, since `Play` is called directly here; a later `PlayAnimation` must compare
    // with what really runs.
    currentAnim = animName_1;
    while (!first->IsComplete()) co_await engine::NextFrame();
    // The canvas skeleton may have gone during the wait, so the old pointer is not used again.
    if (!(skeleton = Canvas())) co_return;
    skeleton->Play(animName_2, isLoop_2);
    skeleton->timeScale = timeScale_2;
    currentAnim = animName_2;
}

engine::Routine AnimationControllerBase::PlayStillEnd(std::string animName, bool isLoop) {
    engine::Skeleton* skeleton = World();
    if (!skeleton) co_return;
    const auto playback = skeleton->Play(animName, isLoop);
    while (!playback->IsComplete()) co_await engine::NextFrame();
    GetNode().SetActive(false);
}

void AnimationControllerBase::FlipX(bool isEnable) {
    if (animUI) animUI->flipX = isEnable;
}
