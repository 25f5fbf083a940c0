#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "game/box/BoxTest.h"
#include "game/box/objects/DropBomb.h"

namespace {

/// What the frame shows in which a thing leaves the box: whatever takes its place must be drawn
/// there in that same frame, or the player sees the spot empty for a frame.
class FirstFrames : public BoxTest {
protected:
    void SetUp() override {
        StartBox();
        game->Frame();
        _empty = Shot();
    }

    static engine::Picture Shot() { return engine::Engine::Use<engine::Graphics>().Screenshot(); }

    /// The share of the pixels within `radius` of a world point that differ from the empty box.
    float Changed(const engine::Picture& frame, engine::Vec2 at, float radius) {
        const engine::Vec2 centre = ScreenOf(at);
        const float pixels = ScreenOf(at + engine::Vec2(radius, 0)).x - centre.x;
        int inside = 0, changed = 0;
        for (int y = int(centre.y - pixels); y <= int(centre.y + pixels); ++y) {
            for (int x = int(centre.x - pixels); x <= int(centre.x + pixels); ++x) {
                if (glm::distance(engine::Vec2(float(x), float(y)), centre) > pixels) continue;
                const engine::Color a = frame.At(x, y), b = _empty.At(x, y);
                ++inside;
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++changed;
            }
        }
        return inside == 0 ? 0 : float(changed) / float(inside);
    }

private:
    engine::Picture _empty;
};

TEST_F(FirstFrames, AMergesResultAndBurstAreDrawnWhereThePairMetInTheFrameThePairGoes) {
    // Off the middle of the box, so that an effect drawn at the origin would not pass.
    const float floor = Floor();
    Place(4, {1.2f, floor + 0.45f});
    Place(4, {1.2f, floor + 1.6f});
    ASSERT_TRUE(game->WaitUntil([&] { return Levels() == std::vector<int>{5}; }, 3));

    const DropObject& made = *Objects()[0];
    EXPECT_GT(made.GetNode().LocalScale().x, 0) << "the new object is not yet growing";
    EXPECT_GT(Changed(Shot(), made.GetNode().Position(), made.GetRadius()), 0.2f);
}

TEST_F(FirstFrames, ABombsBlastIsDrawnWhereItWentOffInTheFrameTheBombGoes) {
    TheSpawner().DropBomb();
    engine::Ref<DropObject> bomb = TheSpawner().GetCurrent();
    ASSERT_TRUE(bomb && bomb->GetNode().Get<DropBomb>());
    ASSERT_TRUE(Input().DropAt(1.2f));
    engine::Vec2 last{0};
    ASSERT_TRUE(game->WaitUntil([&] {
        if (bomb) last = bomb->GetNode().Position();
        return !bomb;
    }));
    EXPECT_GT(Changed(Shot(), last, 0.4f), 0.5f);
}

}  // namespace
