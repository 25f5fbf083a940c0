#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Node;
using engine::Vec2;

/// A ball two levels down from a node of the scene, its collider (of a circle's own radius, 0.5) on a
/// node of its own below the body's, and a spare node elsewhere to move it under.
class BodiesFollowNodes : public testing::Test {
protected:
    BodiesFollowNodes() {
        engine::SceneManager::Register("Bodies", [](Node&) {});
        engine::SceneManager::LoadSceneNow("Bodies");
        grandparent = &engine::SceneManager::CreateNode("grandparent");
        parent = &grandparent->AddChild("parent");
        ball = &parent->AddChild("ball");
        ball->Add<engine::Rigidbody>(engine::BodyType::Static);
        shape = &ball->AddChild("shape");
        shape->Add<engine::CircleCollider>();
        elsewhere = &engine::SceneManager::CreateNode("elsewhere");
        elsewhere->SetLocalPosition({-20, 0});
        engine.Frame();
    }

    static bool Found(Vec2 at) { return !engine::Physics::OverlapCircle(at, 0.01f, ~0u).empty(); }

    engine::Engine engine;
    Node *grandparent, *parent, *ball, *shape, *elsewhere;
};

struct Move {
    std::string name;
    std::function<void()> move;
    Vec2 after;               ///< A point that the ball covers after the move and not before.
    bool leavesStart = true;  ///< Whether it no longer covers its place before the move.
};

// A body lying still is not read from its node again until the node, one above it or a collider's own
// node moves; each way of moving must still reach it, between two steps and after one.
TEST_F(BodiesFollowNodes, QuestionsFindABodyWhereverItsNodeWasMoved) {
    const Vec2 start{2, 0};
    const Move moves[] = {
        {"its own node",
         [this] {
             ball->SetPosition({5, 0});
         },
         {5, 0}},
        {"its parent",
         [this] {
             parent->SetLocalPosition({0, 4});
         },
         {2, 4}},
        {"its grandparent's turn", [this] { grandparent->SetLocalRotation(90); }, {0, 2}},
        // At (6, 0) with a radius of 1.5.
        {"its grandparent's size", [this] { grandparent->SetLocalScale(3); }, {7.2f, 0}},
        {"a new parent, at its place under the old one",
         [this] { ball->SetParent(elsewhere, false); },
         {-18, 0}},
        // Still at (2, 0), with a radius of 1.5.
        {"the size of its collider's node", [this] { shape->SetLocalScale(3); }, {3.2f, 0}, false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        for (const bool stepFirst : {false, true}) {
            SCOPED_TRACE(stepFirst ? "after a step" : "before the next step");
            grandparent->SetLocalPosition({0, 0});
            grandparent->SetLocalRotation(0);
            grandparent->SetLocalScale(1);
            parent->SetLocalPosition({0, 0});
            ball->SetParent(parent, false);
            ball->SetLocalPosition(start);
            shape->SetLocalScale(1);
            engine.Frame();
            ASSERT_TRUE(Found(start));
            ASSERT_FALSE(Found(move.after));

            move.move();
            if (stepFirst) engine.Frame();
            EXPECT_TRUE(Found(move.after));
            EXPECT_EQ(Found(start), !move.leavesStart);
        }
    }
}

}  // namespace
