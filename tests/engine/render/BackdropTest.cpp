#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kSide = 300;

/// A still backdrop, a sky and a hill, and a ball drawn over it; each case changes one thing of it.
struct Scene {
    Sprite sky{Picture(64, 64, {0.3f, 0.6f, 0.9f, 1})};
    Sprite hill{Picture(128, 64, {0.2f, 0.7f, 0.2f, 0.6f})};
    Vec2 hillAt{40, 30};
    Color hillTint{1, 1, 1, 1};
    Sprite ball{Picture(32, 32, {0.9f, 0.2f, 0.2f, 1})};
    Vec2 ballAt{100, 100};
    /// A window cut out of a cloud, in a clip, as a canvas draws it: a layer ends the backdrop early.
    bool cutOutCloud = false;

    void Draw(Renderer& renderer, bool backdrop) const {
        if (backdrop) renderer.BeginBackdrop();
        renderer.Clear({0.1f, 0.1f, 0.1f, 1});
        renderer.DrawSprite(sky, {{0, 150}, {300, 300}});
        renderer.DrawSprite(hill, {hillAt, hillAt + Vec2(200, 100)}, Transform2D::From({0, 0}, 5),
                            {.tint = hillTint});
        if (cutOutCloud) {
            renderer.PushClip({{100, 180}, {260, 280}});
            renderer.PushCutout(hill, {{150, 200}, {200, 250}});
            renderer.DrawSprite(ball, {{90, 170}, {270, 290}}, {}, {.tint = {1, 1, 1, 0.7f}});
            renderer.PopCutout();
            renderer.PopClip();
        }
        if (backdrop) renderer.EndBackdrop();
        renderer.DrawSprite(ball, {ballAt, ballAt + Vec2(40)});
    }
};

// The backdrop is drawn from a copy while it comes out the same: every frame must look as drawn
// afresh, also after the backdrop moved, changed its picture for another or its tint, or ended early
// for a layer inside a clip, and not only what in front of it moves.
TEST(Backdrop, EveryFrameLooksAsDrawnAfresh) {
    Renderer renderer(nullptr);
    Scene scene;
    const auto frame = [&](bool backdrop) {
        return renderer.DrawPicture(kSide, kSide, [&] { scene.Draw(renderer, backdrop); });
    };
    const struct {
        std::string name;
        void (*change)(Scene&);
    } changes[] = {
        {"the first frame", [](Scene&) {}},
        {"the same again", [](Scene&) {}},
        {"the ball moved",
         [](Scene& s) {
             s.ballAt = {150, 60};
         }},
        {"the hill moved",
         [](Scene& s) {
             s.hillAt = {60, 20};
         }},
        {"the hill tinted",
         [](Scene& s) {
             s.hillTint = {1, 0.5f, 0.5f, 1};
         }},
        {"another sky",
         [](Scene& s) {
             s.sky = Sprite(Picture(64, 64, {0.9f, 0.5f, 0.2f, 1}));
         }},
        {"a cut-out cloud in a clip", [](Scene& s) { s.cutOutCloud = true; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.change(scene);
        // The first frame of a change is drawn as it is, and the next from the copy.
        const Picture changed = frame(true), kept = frame(true), afresh = frame(false);
        ASSERT_FALSE(afresh.Empty());
        EXPECT_TRUE(std::ranges::equal(changed.Bytes(), afresh.Bytes())) << "as it changed";
        EXPECT_TRUE(std::ranges::equal(kept.Bytes(), afresh.Bytes())) << "from the copy";
    }
}

}  // namespace
}  // namespace engine
