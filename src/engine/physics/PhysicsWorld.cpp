/*
 * Runs each physics step in a fixed order: nodes are read into bodies, Box2D steps, awake bodies
 * are written back to their nodes, and contacts are reported. During the step `BeginContact`
 * merely notes the two nodes. Handlers therefore see the final positions and may change the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Rigidbody& OwnerOf(b2Body& body) {
    // Box2D keeps what it is given as a number.
    return *reinterpret_cast<Rigidbody*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void Report(const Ref<Node>& node, const Ref<Node>& other) {
    // By index, and checked each time: a handler may add components or destroy either node.
    for (std::size_t i = 0; node && other && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        // A cast across, since `ContactHandler` is no `Component`; it gives null for components
        // that don't listen.
        auto* handler = dynamic_cast<ContactHandler*>(component);
        if (handler && component->IsActiveAndEnabled()) handler->OnCollisionEnter(*other);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world({0, -kGravity}) {
    _world.SetContactListener(this);
}

void PhysicsWorld::ReadNodes() {
    // Goes over all bodies, asleep or not, because a moved node has to wake its body.
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) OwnerOf(*body).ReadNodeIfMoved();
}

void PhysicsWorld::FixedStep(float seconds) {
    // Nodes moved meanwhile aren't lost: the next query or step reads them.
    if (!simulating) return;
    ReadNodes();
    _world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
        // A sleeping body hasn't moved, so its node is left alone and doesn't count as moved.
        if (body->IsAwake()) OwnerOf(*body).WriteNode();
    }
    ReportContacts();
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    _contacts.emplace_back(OwnerOf(*contact->GetFixtureA()->GetBody()).GetNode(),
                           OwnerOf(*contact->GetFixtureB()->GetBody()).GetNode());
}

void PhysicsWorld::ReportContacts() {
    // The list is emptied before any handler runs, so a contact noted meanwhile goes to the next
    // report and can't disturb this loop.
    for (const auto& [first, second] : std::exchange(_contacts, {})) {
        Report(first, second);
        Report(second, first);
    }
}

}  // namespace engine
