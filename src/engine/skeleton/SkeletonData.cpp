/*
 * Reads skeletons from JSON into tables and samples their animations. Names become indices while
 * parsing, so bones, slots, attachments and key lists are matched by position afterwards. Parse
 * therefore takes bones, slots, skins and animations in that order, as the later ones look up the
 * earlier. During play, PoseAt and FrameAt search the key lists by time.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <functional>

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"

namespace engine {
namespace {

constexpr const char* kFile = "data/skeletons.json";

template <class T>
using Keys = std::vector<SkeletonData::Key<T>>;

struct SkeletonLibrary {
    std::map<std::string, SkeletonData> skeletons;

    static SkeletonLibrary Load() {
        SkeletonLibrary library;
        for (const auto& [name, json] : JsonValue::LoadAsset(kFile).Members()) {
            library.skeletons[name] = SkeletonData::Parse(json);
        }
        return library;
    }
};

template <class T>
auto FirstKeyAfter(const Keys<T>& keys, float time) {
    // A key at exactly `time` counts as passed, so the one before the result is the key in force.
    return std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
}

template <class T>
T Sample(const Keys<T>& keys, float time, T rest) {
    if (keys.empty()) return rest;
    // Before the first key and after the last, the nearest value holds. Nothing eases from the
    // last key back to the first, so a loop jumps if their values differ.
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    // Here `next` lies strictly after `time`, so the two times differ and smoothstep doesn't
    // divide by 0. From 0 to 10 over one second, 0.25 seconds give 1.5625.
    return Lerp(last->value, next->value, glm::smoothstep(last->time, next->time, time));
}

template <class Part>
int IndexOf(const std::vector<Part>& parts, const std::string& name, const JsonValue& where) {
    const auto found =
        std::find_if(parts.begin(), parts.end(), [&](auto& part) { return part.name == name; });
    if (found == parts.end()) where.Fail("\"" + name + "\" has not been declared");
    return int(found - parts.begin());
}

/// A list of `[time, value]`.
template <class T, class Read>
Keys<T> ParseKeys(const JsonValue& json, float duration, Read read) {
    Keys<T> keys;
    for (const JsonValue& item : json.Items(1)) {
        const auto pair = item.Items(2);
        const float time = pair[0].Float();
        if (time < 0 || time > duration) item.Fail("the key lies outside the animation");
        // FirstKeyAfter stops at the first later key that it meets, which is the right one only if
        // the times rise.
        if (!keys.empty() && time <= keys.back().time) item.Fail("the keys' times must rise");
        keys.push_back({time, std::invoke(read, pair[1])});
    }
    return keys;
}

SkeletonData::BoneKeys ParseBoneKeys(const JsonValue& json, float duration) {
    SkeletonData::BoneKeys keys;
    for (const auto& [channel, list] : json.Members()) {
        if (channel == "move") {
            keys.move = ParseKeys<Vec2>(list, duration, &JsonValue::ToVec2);
        } else if (channel == "scale") {
            keys.scale = ParseKeys<Vec2>(list, duration, &JsonValue::ToVec2);
        } else if (channel == "turn") {
            keys.turn = ParseKeys<float>(list, duration, &JsonValue::Float);
        } else {
            list.Fail("a bone can only move, scale and turn");
        }
    }
    return keys;
}

SkeletonData::Animation ParseAnimation(const JsonValue& json, const SkeletonData& data) {
    SkeletonData::Animation animation;
    animation.duration = json["duration"].Float();
    // In a loop, Playback::Position takes the time modulo the duration.
    if (animation.duration <= 0) json["duration"].Fail("must be above 0");
    animation.staggered = json.Has("staggered") && json["staggered"].Bool();

    // Bones and slots that the animation doesn't mention keep empty lists, which stand for the
    // rest pose and frame 0.
    animation.bones.resize(data.bones.size());
    for (const auto& [bone, keys] : json["bones"].Members()) {
        animation.bones[IndexOf(data.bones, bone, keys)] = ParseBoneKeys(keys, animation.duration);
    }
    animation.slots.resize(data.slots.size());
    for (const auto& [slotName, keys] : json["slots"].Members()) {
        const int slot = IndexOf(data.slots, slotName, keys);
        animation.slots[slot] = ParseKeys<int>(keys, animation.duration, [&](const JsonValue& frame) {
            return frame.OneOf(data.slots[slot].frames);
        });
    }
    return animation;
}

/// The frames of "art": "a/b" are the pictures "a/b_<frame>".
SkeletonData::Attachment ParseAttachment(const JsonValue& json, const SkeletonData::Slot& slot) {
    SkeletonData::Attachment attachment;
    // The pictures follow the order of the slot's frames, so the number from FrameAt serves as an
    // index here too.
    for (const std::string& frame : slot.frames)
        attachment.frames.emplace_back(json["art"].String() + "_" + frame);
    const Vec2 center = json.Has("at") ? json["at"].ToVec2() : Vec2(0);
    const float scale = json.Has("scale") ? json["scale"].Float() : 1;
    attachment.rect = Rect::Around(center, slot.size * scale);
    return attachment;
}

}  // namespace

BonePose SkeletonData::Animation::PoseAt(int bone, float time) const {
    const BoneKeys& keys = bones[bone];
    const BonePose rest;
    return {Sample(keys.move, time, rest.position), Sample(keys.turn, time, rest.degrees),
            Sample(keys.scale, time, rest.scale)};
}

int SkeletonData::Animation::FrameAt(int slot, float time) const {
    // Frames switch without easing, and before the first key frame 0 shows, not that key's. With
    // frame 2 keyed at 0.2 and frame 1 at 0.5, time 0.1 shows 0, 0.3 shows 2 and 0.6 shows 1.
    const auto next = FirstKeyAfter(slots[slot], time);
    return next == slots[slot].begin() ? 0 : (next - 1)->value;
}

SkeletonData SkeletonData::Parse(const JsonValue& json) {
    SkeletonData data;
    data.blendTime = json["blendTime"].Float();
    for (const JsonValue& bone : json["bones"].Items(1)) {
        // The bone isn't in the list yet, so it can name neither itself nor a later one as its
        // parent. That rules out cycles.
        const int parent =
            bone.Has("parent") ? IndexOf(data.bones, bone["parent"].String(), bone["parent"]) : -1;
        data.bones.push_back({bone["name"].String(), parent});
    }
    for (const JsonValue& slot : json["slots"].Items(1)) {
        data.slots.push_back({slot["name"].String(), IndexOf(data.bones, slot["bone"].String(), slot["bone"]),
                              slot["size"].ToVec2(), slot["frames"].Strings(1)});
    }
    for (const auto& [name, skin] : json["skins"].Members()) {
        // Going through the data's slots, not the skin's members, gives each skin one attachment a
        // slot in the slots' order. Skeleton indexes skins by slot and relies on it.
        for (const Slot& slot : data.slots)
            data.skins[name].push_back(ParseAttachment(skin[slot.name], slot));
    }
    for (const auto& [name, animation] : json["animations"].Members()) {
        data.animations[name] = ParseAnimation(animation, data);
    }
    return data;
}

const SkeletonData& SkeletonData::Named(const std::string& name) {
    const auto& skeletons = Content<SkeletonLibrary>().skeletons;
    const auto found = skeletons.find(name);
    if (found == skeletons.end()) throw ContentError(std::string(kFile) + ": no skeleton \"" + name + "\"");
    return found->second;
}

}  // namespace engine
