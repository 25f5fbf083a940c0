#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasSkeleton;
class Skeleton;
class WorldSkeleton;
}  // namespace engine

/// Plays named animations on one skeleton, in the world or on the canvas, without restarting the one
/// that already runs.
class AnimationControllerBase : public engine::Component {
public:
    enum class Type { Animation, Graphic };

    Type _type = Type::Animation;
    engine::Ref<engine::WorldSkeleton> anim;
    engine::Ref<engine::CanvasSkeleton> animUI;
    std::string currentAnim;

    /// Nothing happens if that animation is the one last started here.
    void PlayAnimation(const std::string& animName, bool isLoop, float timeScale);
    /// Starts it anew whatever runs, and leaves `currentAnim` alone.
    void PlayHasReset(const std::string& animName, bool isLoop, float timeScale);
    /// The next `PlayAnimation` plays, whatever it names.
    void Reset() { currentAnim.clear(); }
    void SetTimeScale(float timeScale);
    void PlayTwoAnim(const std::string& animName_1, const std::string& animName_2, float delay, bool isLoop_1,
                     bool isLoop_2, float timeScale_1, float timeScale_2);
    engine::Routine PlayTwoAnimCoro(std::string animName_1, std::string animName_2, float delay);
    /// On the canvas: the first animation once through, then the second.
    engine::Routine PlayAnimUI_1To_2(std::string animName_1, std::string animName_2, bool isLoop_1,
                                     bool isLoop_2, float timeScale_1, float timeScale_2);
    /// Plays it through, then switches its node off.
    engine::Routine PlayStillEnd(std::string animName, bool isLoop);
    void FlipX(bool isEnable);

protected:
    /// The skeleton that `_type` chooses, or null while it is not set.
    engine::Skeleton* Chosen() const;
    engine::Skeleton* World() const;
    engine::Skeleton* Canvas() const;
};
