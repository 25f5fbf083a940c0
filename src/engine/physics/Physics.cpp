/*
 * Answers ray and circle queries in two stages. `FixturesNear` first brings the bodies up to date
 * with their nodes, then collects candidates by bounding box and drops those on other layers. The
 * callers then test the exact shapes of what is left.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

/// Stands in for an unlimited length, and still leaves single precision some digits.
constexpr float kLongestRay = 1000;

// Relies on `Collider::Replace`, which stores the collider's address in each fixture it creates.
Collider& OwnerOf(b2Fixture& fixture) {
    // Box2D keeps a fixture's owner as a number.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// The fixtures on those layers that may reach into the rectangle.
std::vector<b2Fixture*> FixturesNear(const Rect& area, LayerMask layers) {
    struct Collector : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            // True tells Box2D to go on with the query; false would end it at the first fixture.
            return true;
        }
    } collector;

    auto& world = Engine::Use<PhysicsWorld>();
    world.ReadNodes();
    world.Box2D().QueryAABB(&collector, {ToBox2D(area.min), ToBox2D(area.max)});
    std::erase_if(collector.found,
                  [&](b2Fixture* fixture) { return !(MaskOf(OwnerOf(*fixture).GetNode().layer) & layers); });
    // The move is spelled out because a member of a local variable would otherwise be copied.
    return std::move(collector.found);
}

}  // namespace

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    // The direction must not be zero, as it can't be normalized. The cap also keeps infinity out
    // of the product: for direction (1, 0), infinity times 0 would give NaN.
    const Vec2 end = origin + glm::normalize(direction) * glm::min(length, kLongestRay);
    b2RayCastInput ray{ToBox2D(origin), ToBox2D(end), 1};
    std::optional<RayHit> nearest;
    for (b2Fixture* fixture : FixturesNear({glm::min(origin, end), glm::max(origin, end)}, layers)) {
        // No hit can be nearer than the origin, so the search ends here. Box2D's own ray cast
        // reports nothing for a ray that starts inside a shape.
        if (fixture->TestPoint(ray.p1)) return RayHit{OwnerOf(*fixture), origin};
        b2RayCastOutput hit;
        if (!fixture->RayCast(&hit, ray, 0)) continue;
        // Later fixtures can now only be hit closer by. After a hit at 0.4 of the ray, one at 0.6
        // no longer counts, so the last hit found is the nearest. The fraction still refers to the
        // full length, since `p2` is unchanged.
        ray.maxFraction = hit.fraction;
        nearest = RayHit{OwnerOf(*fixture), origin + (end - origin) * hit.fraction};
    }
    return nearest;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform place(ToBox2D(center), b2Rot(0));

    std::vector<Ref<Collider>> overlapping;
    // The square around the circle only picks candidates; a fixture in its corner can still miss
    // the circle, which the overlap test finds out. The zeros are child indices, as circles and
    // polygons have one child each.
    for (b2Fixture* fixture : FixturesNear(Rect::Around(center, Vec2(2 * radius)), layers)) {
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, place, fixture->GetBody()->GetTransform())) {
            overlapping.emplace_back(OwnerOf(*fixture));
        }
    }
    return overlapping;
}

void SetSimulating(bool simulating) {
    Engine::Use<PhysicsWorld>().simulating = simulating;
}

}  // namespace engine::Physics
