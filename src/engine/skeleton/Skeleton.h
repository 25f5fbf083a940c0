#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Renderer;

/// One playing of an animation.
class Playback {
public:
    float timeScale = 1;

    /// True once it has run through (a loop: for the first time) or another has taken its place, so
    /// that nobody waits for ever.
    bool IsComplete() const { return _replaced || _elapsed >= _animation->duration; }

private:
    friend class Skeleton;

    /// Where it stands within the animation.
    float Position() const;

    const SkeletonData::Animation* _animation = nullptr;
    double _elapsed = 0;
    float _headStart = 0;
    bool _loop = false;
    bool _replaced = true;
};

/// One animated figure: a skin, and the animation that it plays. Only a clock runs from frame to frame;
/// the pose is worked out afresh when it is drawn, so a new skin or animation holds at once.
class Skeleton {
public:
    float timeScale = 1;  ///< Multiplies that of the playback.

    /// The data must outlive the skeleton.
    explicit Skeleton(const SkeletonData& data) : _data(&data) {}

    /// Nothing is drawn before the first skin. An unknown name is logged and changes nothing.
    void SetSkin(const std::string& name);

    /// Starts the animation anew. An unknown name is logged, changes nothing and yields a playback that
    /// is already complete: the result is never null.
    std::shared_ptr<Playback> Play(const std::string& name, bool loop);
    void Advance(float seconds);

    const SkeletonData& Data() const { return *_data; }
    BonePose PoseOf(int bone) const;
    /// The picture that the slot shows now; none without a skin.
    const Sprite& SpriteOf(int slot) const;
    /// Around all pictures at rest.
    Rect Bounds() const;
    void Draw(Renderer& renderer, const Transform2D& transform, Color tint) const;

private:
    Transform2D TransformOf(int bone) const;

    const SkeletonData* _data;
    const SkeletonData::Skin* _skin = nullptr;
    std::shared_ptr<Playback> _playback;
    std::vector<BonePose> _blendFrom;
    float _blendLeft = 0;
};

}  // namespace engine
