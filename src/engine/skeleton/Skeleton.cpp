/*
 * Keeps a figure's clock and works its pose out of the shared data on demand. Play swaps the
 * playback and freezes the pose of that moment, Advance moves the time on and runs the blend down,
 * and Draw follows each slot's chain of bones through PoseOf. Skin and animation are pointers into
 * the data.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Hands out starting points from 0 to 1. Steps of the golden ratio keep any number of them far apart,
/// and leave the game's random numbers alone.
struct Stagger : System {
    float last = 0;

    // From 0, the first results are about 0.618, 0.236 and 0.854.
    float Next() { return last = glm::fract(last + 0.618034f); }
};

}  // namespace

float Playback::Position() const {
    const double duration = _animation->duration;
    // The head start counts only in a loop. With a duration of 2, a head start of 1.236 and 1
    // second elapsed, the position is 0.236.
    return float(_loop ? glm::mod(_elapsed + _headStart, duration) : std::min(_elapsed, duration));
}

void Skeleton::SetSkin(const std::string& name) {
    const auto found = _data->skins.find(name);
    if (found == _data->skins.end()) {
        Log::Error("The skeleton has no skin \"{}\"", name);
        return;
    }
    _skin = &found->second;
}

std::shared_ptr<Playback> Skeleton::Play(const std::string& name, bool loop) {
    auto playback = std::make_shared<Playback>();
    const auto found = _data->animations.find(name);
    if (found == _data->animations.end()) {
        Log::Error("The skeleton has no animation \"{}\"", name);
        return playback;
    }

    if (_playback) {
        std::vector<BonePose> poses;
        poses.reserve(_data->bones.size());
        // PoseOf still reads the old playback and, during a blend, the old `_blendFrom`, so the
        // poses are gathered aside before either is replaced.
        for (int bone = 0; bone < std::ssize(_data->bones); ++bone) poses.push_back(PoseOf(bone));
        _blendFrom = std::move(poses);
        _blendLeft = _data->blendTime;
        _playback->_replaced = true;
    }

    const SkeletonData::Animation& animation = found->second;
    playback->_animation = &animation;
    playback->_loop = loop;
    playback->_replaced = false;
    if (animation.staggered) playback->_headStart = Engine::Use<Stagger>().Next() * animation.duration;
    return _playback = playback;
}

void Skeleton::Advance(float seconds) {
    if (!_playback) return;
    _playback->_elapsed += seconds * timeScale * _playback->timeScale;
    // The blend runs on plain seconds, whatever the time scales.
    _blendLeft = std::max(0.f, _blendLeft - seconds);
}

BonePose Skeleton::PoseOf(int bone) const {
    if (!_playback) return {};
    const BonePose pose = _playback->_animation->PoseAt(bone, _playback->Position());
    if (_blendLeft <= 0) return pose;

    const BonePose& old = _blendFrom[bone];
    // A blend time of 0 never gets here. With 0.15 of 0.2 seconds left, t is 0.25.
    const float t = 1 - _blendLeft / _data->blendTime;
    return {Lerp(old.position, pose.position, t), Lerp(old.degrees, pose.degrees, t),
            Lerp(old.scale, pose.scale, t)};
}

const Sprite& Skeleton::SpriteOf(int slot) const {
    static const Sprite kNone;
    if (!_skin) return kNone;
    return (*_skin)[slot].frames[_playback ? _playback->_animation->FrameAt(slot, _playback->Position()) : 0];
}

Rect Skeleton::Bounds() const {
    Rect bounds;
    if (!_skin) return bounds;
    for (const auto& attachment : *_skin) {
        // The bones' poses are left out, which are neutral at rest, so the bounds hold still while
        // the figure moves.
        bounds = {glm::min(bounds.min, attachment.rect.min), glm::max(bounds.max, attachment.rect.max)};
    }
    return bounds;
}

void Skeleton::Draw(Renderer& renderer, const Transform2D& transform, Color tint) const {
    if (!_skin) return;
    for (int slot = 0; slot < std::ssize(*_skin); ++slot) {
        renderer.DrawSprite(SpriteOf(slot), (*_skin)[slot].rect,
                            transform * TransformOf(_data->slots[slot].bone), {.tint = tint});
    }
}

Transform2D Skeleton::TransformOf(int bone) const {
    const BonePose pose = PoseOf(bone);
    const auto local = Transform2D::From(pose.position, pose.degrees, pose.scale);
    const int parent = _data->bones[bone].parent;
    // A parent's index is lower than its child's, so the recursion ends.
    return parent < 0 ? local : TransformOf(parent) * local;
}

}  // namespace engine
