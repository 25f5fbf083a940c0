#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class b2Body;

namespace engine {

class Collider;

enum class BodyType { Static, Kinematic, Dynamic };

/// For a component beside a `Rigidbody` that wants to hear of the body's contacts.
class ContactHandler {
public:
    /// The body has begun to touch the body on `other`. It is called after the step, so it may
    /// change or destroy anything.
    virtual void OnCollisionEnter(Node& other) = 0;

protected:
    ~ContactHandler() = default;
};

/// Lets physics move its node. Its shape is the colliders on the node and below it. Writing the
/// node's position or rotation moves the body.
class Rigidbody : public Component {
public:
    // Read when the body is enabled.
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;

    explicit Rigidbody(BodyType type = BodyType::Dynamic) : _type(type) {}

    void SetType(BodyType type);
    /// Holds whatever size the colliders take.
    void SetMass(float mass);
    void SetVelocity(Vec2 velocity);
    /// Ends both travel and spin.
    void Halt();
    bool IsAwake() const;
    void WakeUp();

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Carries what was done to the nodes over to the body.
    void ReadNode();
    /// The same, for a body whose node may not have moved: most of a pile lies still in its tree.
    void ReadNodeIfMoved();
    void WriteNode();
    void ApplyMass();
    void WakeNeighbours();

    b2Body* _body = nullptr;
    std::vector<Collider*> _colliders;  ///< The enabled ones; each removes itself.
    BodyType _type;
    float _mass = 1;
    Vec2 _knownPosition{0};  ///< The node's, when it last agreed with the body.
    float _knownRotation = 0;
    std::uint64_t _readAt = 0;  ///< The nodes' move count when the body last agreed with its node.
};

}  // namespace engine
