#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class JsonValue;

/// How far a bone is from its rest, where it lies on its parent.
struct BonePose {
    Vec2 position{0};
    float degrees = 0;
    Vec2 scale{1};
};

/// What all skeletons of one kind share. Bones move, slots hang pictures on them, a skin says which
/// pictures those are, and an animation bends the bones and chooses the frame that each slot shows.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone.
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Vec2 size{1};
        std::vector<std::string> frames;  ///< The first one shows unless an animation picks another.
    };

    /// What a skin puts into a slot.
    struct Attachment {
        std::vector<Sprite> frames;
        Rect rect;  ///< In the bone's coordinates.
    };
    using Skin = std::vector<Attachment>;  ///< One for each slot.

    template <class T>
    struct Key {
        float time = 0;
        T value{};
    };

    struct BoneKeys {
        std::vector<Key<Vec2>> move, scale;
        std::vector<Key<float>> turn;
    };

    struct Animation {
        float duration = 1;
        /// When looped, each skeleton joins in at another point, so that a crowd does not move as one.
        bool staggered = false;
        std::vector<BoneKeys> bones;
        std::vector<std::vector<Key<int>>> slots;

        /// Eases from key to key.
        BonePose PoseAt(int bone, float time) const;
        int FrameAt(int slot, float time) const;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< From back to front.
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
    float blendTime = 0;  ///< Seconds over which the bones pass from one animation to the next.

    /// Throws `ContentError`.
    static SkeletonData Parse(const JsonValue& json);
    /// One of the skeletons in data/skeletons.json. Throws `ContentError` if there is none of that name.
    static const SkeletonData& Named(const std::string& name);
};

}  // namespace engine
