/*
 * Tests skeleton animation on the game's own "object" data: its pictures, its blinking, its timing
 * and the blend from one animation to the next. The fixture owns an engine, AddObject puts a
 * skeleton into the scene, and Run advances it frame by frame, so times are counted in frames. The
 * last test feeds small broken documents to the parser instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/core/JsonValue.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace engine {
namespace {

class Skeletons : public testing::Test {
protected:
    static constexpr int kBody = 0, kFace = 1;

    // The skeleton belongs to a component in the scene, so the reference is good only while its
    // node exists.
    Skeleton& AddObject() {
        Skeleton& skeleton = SceneManager::CreateNode("Object").Add<WorldSkeleton>("object").skeleton;
        skeleton.SetSkin("reef_1");
        return skeleton;
    }
    void Run(int frames) {
        while (frames-- > 0) _engine.Frame();
    }

private:
    Engine _engine;
};

TEST_F(Skeletons, EverySkinHasAllItsPicturesAndFillsItsCollider) {
    Camera& camera = SceneManager::CreateNode("Camera").Add<Camera>();
    camera.orthographicSize = 0.5f;
    // With a transparent background, any opacity found in the picture comes from the skeleton.
    camera.backgroundColor = {0, 0, 0, 0};
    Skeleton& skeleton = AddObject();

    for (const auto& [name, skin] : SkeletonData::Named("object").skins) {
        for (const Sprite& frame : skin[kFace].frames) EXPECT_GT(frame.Size().x, 0) << frame.Name();
        skeleton.SetSkin(name);
        const Picture picture = camera.Render(100, 100);
        int covered = 0;
        // Samples 36 points, one every 10 degrees, on a circle of 46 pixels around the middle of
        // the 100-pixel picture. Up to four may be bare.
        for (int step = 0; step < 36; ++step) {
            const Vec2 nearRim = Transform2D::From({50, 50}, step * 10.f).Apply({46, 0});
            covered += picture.At(int(nearRim.x), int(nearRim.y)).a > 0.5f;
        }
        EXPECT_GE(covered, 32) << name;  // the cookie has a bite missing
    }
}

TEST_F(Skeletons, IdleObjectsKeepBlinkingButNotTogether) {
    Skeleton* objects[] = {&AddObject(), &AddObject()};
    for (Skeleton* object : objects) object->Play("idle", true);
    Run(500);  // past the first loop

    // Holds the frames in which each object showed its blinking face. Unequal sets mean that the
    // two don't blink in step.
    std::set<int> blinks[2];
    for (int frame = 0; frame < 500; ++frame) {
        Run(1);
        for (int i : {0, 1}) {
            if (objects[i]->SpriteOf(kFace).Name().ends_with("_blink")) blinks[i].insert(frame);
        }
    }
    EXPECT_FALSE(blinks[0].empty());
    EXPECT_NE(blinks[0], blinks[1]);
}

TEST_F(Skeletons, AnAnimationRunsAtBothTimeScalesAndHandsOverWithoutAJump) {
    Skeleton& skeleton = AddObject();
    const auto drop = skeleton.Play("drop", false);
    // The scales multiply: 4 * 0.5 runs the drop at double speed. It must last longer than 25
    // frames but no longer than 29, which is 50 to 58 at normal speed.
    drop->timeScale = 4;
    skeleton.timeScale = 0.5f;
    Run(25);
    // An unknown name gives an entry that is already complete, not null, and leaves the running
    // drop alone.
    EXPECT_TRUE(skeleton.Play("no such animation", true)->IsComplete());
    EXPECT_FALSE(drop->IsComplete());
    Run(4);
    EXPECT_TRUE(drop->IsComplete());

    const auto again = skeleton.Play("drop", true);
    Run(12);
    const Vec2 squashed = skeleton.PoseOf(kBody).scale;
    EXPECT_LT(squashed.y, 0.99f);
    skeleton.Play("standby", true);
    // A looping animation has no end of its own; it completes because another takes its place.
    EXPECT_TRUE(again->IsComplete());
    // No frame has run since the change, so the pose must still be the squashed one. The blend
    // then has ten frames to reach the rest scale.
    EXPECT_EQ(skeleton.PoseOf(kBody).scale, squashed);
    Run(10);
    EXPECT_EQ(skeleton.PoseOf(kBody).scale, Vec2(1));
}

TEST_F(Skeletons, BadKeysAreRefusedWithTheirPlace) {
    // Each case breaks one rule: a bone that isn't declared, an unknown kind of key, two keys at
    // the same time 0.5, and a key at time 2 in an animation that lasts 1. The second string must
    // appear in the error.
    const std::pair<std::string, std::string> cases[] = {
        {R"("tail": {})", "tail"},
        {R"("root": {"spin": [[0, 0]]})", "spin"},
        {R"("root": {"turn": [[0.5, 0], [0.5, 9]]})", "turn"},
        {R"("root": {"move": [[2, [0, 0]]]})", "move"},
    };
    for (const auto& [bones, place] : cases) {
        const auto json = JsonValue::Parse(R"({"blendTime": 0, "bones": [{"name": "root"}], "skins": {},
            "slots": [{"name": "s", "bone": "root", "size": [1, 1], "frames": ["f"]}],
            "animations": {"a": {"duration": 1, "slots": {}, "bones": {)" +
                                               bones + "}}}}",
                                           "bad.json");
        EXPECT_THAT([&] { SkeletonData::Parse(json); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace engine
