/*
 * Binds a node's getter and setter for each kind of tween and hands them to To, so the start value
 * is read when the tween begins, not when it is made.
 */
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

template <class T>
Tween Property(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float duration) {
    // The node is bound as a bare pointer. That holds because the node is also the target, and
    // both functions run only while it lives.
    return To(node, std::bind_front(get, &node), std::bind_front(set, &node), to, duration);
}

}  // namespace

Tween Move(Node& node, Vec2 worldPosition, float duration) {
    return Property(node, &Node::Position, &Node::SetPosition, worldPosition, duration);
}

Tween LocalMove(Node& node, Vec2 localPosition, float duration) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, duration);
}

Tween Scale(Node& node, Vec2 scale, float duration) {
    return Property<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween Scale(Node& node, float scale, float duration) {
    return Scale(node, Vec2(scale), duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, duration);
}

}  // namespace engine::tween
