/*
 * Fills an open-topped box with circles in a Box2D world and advances it in fixed steps, as a bare
 * physics load.
 */
#include "BarePile.h"

#include <box2d/box2d.h>

namespace bench {
namespace {

constexpr float kThickness = 1;

void AddWall(b2World& world, engine::Vec2 center, engine::Vec2 half) {
    b2BodyDef def;
    def.position.Set(center.x, center.y);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    world.CreateBody(&def)->CreateFixture(&shape, 0);
}

}  // namespace

BarePile::BarePile(const engine::Rect& inside, const std::vector<Circle>& circles)
    : _world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // Circles at rest would otherwise fall asleep and make later steps cheaper.
    _world->SetAllowSleeping(false);
    const float height = 20;
    // Centred half a thickness outside, so the inner face lies on the edge: for an edge at -5 the
    // wall spans -6 to -5.
    AddWall(*_world, {inside.min.x - kThickness / 2, inside.min.y + height / 2},
            {kThickness / 2, height / 2});
    AddWall(*_world, {inside.max.x + kThickness / 2, inside.min.y + height / 2},
            {kThickness / 2, height / 2});
    // Wider by one thickness on each side, which closes the corners under the walls.
    AddWall(*_world, {inside.Center().x, inside.min.y - kThickness / 2},
            {inside.Width() / 2 + kThickness, kThickness / 2});
    for (const Circle& circle : circles) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(circle.position.x, circle.position.y);
        def.angularDamping = 0.6f;
        b2CircleShape shape;
        shape.m_radius = circle.radius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0.3f;
        _world->CreateBody(&def)->CreateFixture(&fixture);
    }
}

// Defined where b2World is complete, as deleting it through the unique_ptr requires.
BarePile::~BarePile() = default;

void BarePile::Step() {
    _world->Step(1.f / 60, 8, 3);
}

}  // namespace bench
