#pragma once

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

/// The usual tweens. Those of a node have the node as their target.
namespace engine::tween {

/// Animates any value that `Lerp` can blend. `get` and `set` run only while `target` lives.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T to, float duration) {
    return Tween(target, duration, [=]() -> std::function<void(float)> {
        return [set, to, from = T(get())](float t) { set(Lerp(from, to, t)); };
    });
}

Tween Move(Node& node, Vec2 worldPosition, float duration);
Tween LocalMove(Node& node, Vec2 localPosition, float duration);
Tween Scale(Node& node, Vec2 scale, float duration);
Tween Scale(Node& node, float scale, float duration);
/// To that local angle as a number: 720 from 0 is two full turns.
Tween Rotate(Node& node, float degrees, float duration);

}  // namespace engine::tween
