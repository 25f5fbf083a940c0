#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/System.h"

namespace engine {

class Rigidbody;

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// Steps the Box2D world and keeps it in line with the nodes. For this folder alone: the rest of the
/// program uses the components and "Physics.h".
class PhysicsWorld : public System, private b2ContactListener {
public:
    bool simulating = true;

    PhysicsWorld();

    b2World& Box2D() { return _world; }
    /// Brings every body up to date with its node.
    void ReadNodes();

    void FixedStep(float seconds) override;

private:
    void BeginContact(b2Contact* contact) override;
    void ReportContacts();

    b2World _world;
    /// Box2D forbids changes while it steps, so these wait until it has finished.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> _contacts;
};

}  // namespace engine
