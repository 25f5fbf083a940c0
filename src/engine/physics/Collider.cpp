/*
 * Ties each collider to a body and keeps its Box2D fixture at the size that its node's scale asks
 * for. `FollowScale` notices a change and calls the shape's `Fit`, which hands a fresh shape to
 * `Replace`. The fixture exists only while the body does, so either may be enabled or disabled
 * first.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

/// Box2D can't do with shapes of no size.
constexpr float kSmallestExtent = 0.01f;

}  // namespace

void Collider::OnEnable() {
    Rigidbody* found = GetNode().GetInParent<Rigidbody>();
    _rigidbody = found ? found : &GetNode().Add<Rigidbody>(BodyType::Static);
    _rigidbody->_colliders.push_back(this);
    // Without a Box2D body yet, the fixture waits for `Rigidbody::OnEnable`, which goes through
    // the colliders listed by then.
    if (_rigidbody->_body) _rigidbody->ReadNode();
}

void Collider::OnDisable() {
    if (!_rigidbody) return;
    std::erase(_rigidbody->_colliders, this);
    // Null if the body was disabled first, as its fixtures went with it.
    if (!_fixture) return;
    // Must come before the fixture is destroyed, because its contacts lead to the neighbours.
    _rigidbody->WakeNeighbours();
    _rigidbody->WakeUp();
    _rigidbody->_body->DestroyFixture(std::exchange(_fixture, nullptr));
    _rigidbody->ApplyMass();
}

bool Collider::FollowScale() {
    const Vec2 scale = glm::abs(GetNode().WorldScale());
    // A missing fixture forces a fit even at an unchanged scale, as when a body is enabled again.
    if (_fixture && scale == _knownScale) return false;
    _knownScale = scale;
    Fit(scale);
    return true;
}

template <class Shape>
void Collider::Replace(const Shape& shape) {
    if (_fixture) {
        // In place, because a new fixture would begin all its contacts again.
        *static_cast<Shape*>(_fixture->GetShape()) = shape;
        return;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = friction;
    def.restitution = bounciness;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = _rigidbody->_body->CreateFixture(&def);
}

void CircleCollider::Fit(Vec2 scale) {
    b2CircleShape shape;
    // A circle stays round, so the larger axis counts: radius 0.5 at scale (2, 3) gives 1.5, and
    // at scale 0 it gives 0.01.
    shape.m_radius = glm::max(radius * glm::max(scale.x, scale.y), kSmallestExtent);
    Replace(shape);
}

void BoxCollider::Fit(Vec2 scale) {
    const Vec2 half = glm::max(size * scale / 2.f, kSmallestExtent);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, ToBox2D(offset * scale), 0);
    Replace(shape);
}

}  // namespace engine
