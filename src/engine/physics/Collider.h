#pragma once

#include "engine/core/Component.h"

class b2Fixture;

namespace engine {

class Rigidbody;

/// A solid shape that belongs to the nearest `Rigidbody` on its node or above; without one it gets a
/// static body. It follows its node's scale, zero included, and is centred on the body: use a
/// box's `offset` to shift it. Queries find it by its node's layer.
class Collider : public Component {
public:
    // Like the sizes of the shapes, these are read when the collider is enabled.
    float friction = 0.4f;
    float bounciness = 0;

protected:
    /// Makes or resizes `_fixture` for that world scale.
    virtual void Fit(Vec2 scale) = 0;
    /// Replaces `_fixture` by one of that Box2D shape.
    template <class Shape>
    void Replace(const Shape& shape);

    b2Fixture* _fixture = nullptr;

private:
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    /// Whether the shape had to change.
    bool FollowScale();

    Ref<Rigidbody> _rigidbody;
    Vec2 _knownScale{0};
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void Fit(Vec2 scale) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1};
    Vec2 offset{0};

private:
    void Fit(Vec2 scale) override;
};

}  // namespace engine
