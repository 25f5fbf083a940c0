/*
 * Keeps a Box2D body and its node in agreement, in both directions. `ReadNode` carries changes of
 * the node to the body, and `WriteNode` carries the result of a step back. The known position and
 * rotation and the move count tell changes from outside apart from the body's own. Whatever alters
 * shapes or type has to be followed by `ApplyMass`, as Box2D then works out a mass of its own.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

void Rigidbody::OnEnable() {
    _knownPosition = GetNode().Position();
    _knownRotation = GetNode().Rotation();
    _readAt = Node::MoveCount();

    b2BodyDef def;
    def.type = ToBox2D(_type);
    def.position = ToBox2D(_knownPosition);
    def.angle = _knownRotation * kDegToRad;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = Engine::Use<PhysicsWorld>().Box2D().CreateBody(&def);

    // Colliders that were enabled before the body have no fixture yet, so this makes them.
    for (Collider* collider : _colliders) collider->FollowScale();
    ApplyMass();
}

void Rigidbody::OnDisable() {
    WakeNeighbours();
    _body->GetWorld()->DestroyBody(_body);
    _body = nullptr;
    // `DestroyBody` has freed the fixtures too; a pointer left here would make
    // `Collider::OnDisable` destroy one again.
    for (Collider* collider : _colliders) collider->_fixture = nullptr;
}

void Rigidbody::SetType(BodyType type) {
    if (_type == type) return;
    _type = type;
    // Without a body the new type is only stored, and `OnEnable` applies it.
    if (!_body) return;
    // Comes first, because Box2D drops the body's contacts when its type changes.
    WakeNeighbours();
    _body->SetType(ToBox2D(type));
    ApplyMass();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    if (_body) ApplyMass();
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    // Unlike type and mass, velocity isn't stored: set while there is no body, it is lost.
    if (_body) _body->SetLinearVelocity(ToBox2D(velocity));
}

void Rigidbody::Halt() {
    SetVelocity(Vec2(0));
    if (_body) _body->SetAngularVelocity(0);
}

bool Rigidbody::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody::ReadNodeIfMoved() {
    // A collider may sit below the body's node, and follows its own node's scale.
    const bool moved =
        GetNode().MovedSince(_readAt) || std::ranges::any_of(_colliders, [this](const Collider* collider) {
            return collider->GetNode().MovedSince(_readAt);
        });
    if (moved) ReadNode();
}

void Rigidbody::ReadNode() {
    _readAt = Node::MoveCount();
    bool resized = false;
    // `|=` doesn't short-circuit, so every collider follows its scale even after one has changed.
    for (Collider* collider : _colliders) resized |= collider->FollowScale();
    if (resized) ApplyMass();

    const Vec2 position = GetNode().Position();
    const float rotation = GetNode().Rotation();
    // A node can count as moved and still be where it was. Returning here lets a resting body
    // sleep on.
    if (!resized && position == _knownPosition && rotation == _knownRotation) return;
    _knownPosition = position;
    _knownRotation = rotation;
    // Also needed after a mere resize: it is what makes Box2D look for new contacts.
    _body->SetTransform(ToBox2D(position), rotation * kDegToRad);
    WakeUp();
    // Bodies that lay against this one must notice that their support may be gone.
    WakeNeighbours();
}

void Rigidbody::WriteNode() {
    Node& node = GetNode();
    node.SetPosition(FromBox2D(_body->GetPosition()));
    // Box2D counts in radians and nodes in degrees: half of pi becomes 90.
    node.SetRotation(_body->GetAngle() / kDegToRad);
    // Read back, so that rounding under a parent is not mistaken for a move.
    _knownPosition = node.Position();
    _knownRotation = node.Rotation();
    // Taken after the writes above, so that they don't count as a move at the next read.
    _readAt = Node::MoveCount();
}

void Rigidbody::ApplyMass() {
    // Box2D gives mass to dynamic bodies only.
    if (_type != BodyType::Dynamic) return;
    // The shapes say how the mass is spread; how much there is was set from outside.
    _body->ResetMassData();
    const float shapeMass = _body->GetMass();
    // Inertia grows in step with mass. A box of 2 by 1 has a shape mass of 2 at density 1; with
    // `_mass` 6 its inertia is tripled. Without any shape mass it is 0, which avoids a division by
    // zero.
    const float inertia = shapeMass > 0 ? _body->GetInertia() * _mass / shapeMass : 0;
    const b2MassData data{_mass, _body->GetLocalCenter(), inertia};
    _body->SetMassData(&data);
}

void Rigidbody::WakeNeighbours() {
    // Needs a live body whose contacts still exist, so callers run it before they destroy or
    // change anything. Box2D doesn't simulate sleeping bodies: a crate asleep on a removed floor
    // would stay in the air.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine
