#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/box/Lines.h"
#include "game/box/display/UnstretchedFrame.h"
#include "scenes/game/GameLayers.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Style.h"

namespace scenes {
namespace {

/// Box art has 160 pixels to a world unit, and so has the reference canvas.
constexpr float kArtPixelsPerUnit = 160;
constexpr engine::Vec2 kReferenceView{1080 / kArtPixelsPerUnit, 1920 / kArtPixelsPerUnit};

// The glass, in its own units: the picture is centred on its node.
constexpr engine::Vec2 kGlassPicture{6.4f, 7.6f};
constexpr float kInnerHalfWidth = 2.7f;
constexpr float kInnerBottom = -3.3f;
constexpr float kStandLine = -3.5f;  ///< Where the glass stands on the table.
constexpr float kPictureTop = 3.8f;
/// Walls reach well above the rim and are thick, so nothing leaves the glass sideways or through the floor.
constexpr float kWallThickness = 3;
constexpr float kWallTop = 9;
// The glass's nine slices: its rim and its rounded foot keep their shape when it is stretched.
constexpr engine::Border kGlassBorder{64, 150, 64, 112};
constexpr const char* kGroundArt = "box/ground";
constexpr const char* kGlassBackArt = "box/glass_back";
constexpr const char* kGlassFrontArt = "box/glass_front";
// Lines and the held object, in the glass's units.
constexpr float kSpawnY = 2.8f;
constexpr float kFailY = 2.35f;
constexpr float kAlertY = 1.6f;
/// The combo's bonus line: just under the warning line, which a pile reaches only in trouble, and
/// well below the largest object that can be held.
constexpr float kBonusY = 1.5f;
constexpr float kLineHalfLength = 2.6f;

/// The ground picture: a table top that the glass stands on, 90 pixels below its upper edge.
constexpr float kGroundFoot = 90 / kArtPixelsPerUnit;

engine::SpriteRenderer& AddPicture(engine::Node& parent, const char* name, const char* art, int order) {
    auto& picture = parent.AddChild(name).Add<engine::SpriteRenderer>();
    picture.sprite = engine::Sprite(art);
    picture.pixelsPerUnit = kArtPixelsPerUnit;
    picture.sortingOrder = order;
    return picture;
}

void AddGlassPicture(engine::Node& glass, const char* name, const char* art, int order) {
    auto& picture = AddPicture(glass, name, art, order);
    picture.sprite = engine::Sprite(art, kGlassBorder);
    auto& frame = picture.GetNode().Add<UnstretchedFrame>();
    frame.picture = picture;
    frame.size = kGlassPicture;
    picture.size = kGlassPicture;
}

void AddWall(engine::Node& glass, const char* name, engine::Vec2 center, engine::Vec2 size) {
    engine::Node& wall = glass.AddChild(name);
    wall.layer = layers::kWalls;
    wall.SetLocalPosition(center);
    auto& collider = wall.Add<engine::BoxCollider>();
    collider.size = size;
    collider.friction = 0.2f;
}

/// The dashed line across the glass, white at rest and pulsing coral while the warning lasts.
void DressLine(engine::Node& node) {
    auto& line = node.Add<engine::LineRenderer>();
    line.sortingOrder = depth::kLines;
    line.width = 0.035f;
    line.dash = 0.16f;
    line.gap = 0.12f;
    const auto place = [&line, &node] {
        const engine::Vec2 at = node.Position();
        line.points = {at - engine::Vec2(kLineHalfLength, 0), at + engine::Vec2(kLineHalfLength, 0)};
    };
    auto& animator = node.Add<engine::Animator>();
    animator.AddState("normal", [place, &line](float) {
        place();
        line.color = kWhite.WithAlpha(0.75f);
        line.width = 0.035f;
    });
    animator.AddState("alert", [place, &line](float seconds) {
        place();
        const float pulse = 0.5f + 0.5f * std::cos(seconds * 2 * engine::kPi * 2);
        line.color = Lerp(kCoral, engine::Color::Hex(0xFFD0D0), pulse * 0.5f);
        line.width = 0.05f + 0.02f * pulse;
    });
}

}  // namespace

/// Half the height of the world that the game's camera shows: a narrow screen keeps the reference
/// width, a wide one the reference height.
float GameViewHalfHeight() {
    const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    return std::max(kReferenceView.y, kReferenceView.x / aspect) / 2;
}

void AddGameCamera(engine::Node& scene) {
    auto& camera = scene.AddChild("Main Camera").Add<engine::Camera>();
    camera.orthographicSize = GameViewHalfHeight();
    camera.backgroundColor = engine::Color::Hex(0x9FD8F0);
    // The scenery, the table and the back of the jar stand still behind the objects.
    camera.stillBelow = depth::kCloud;
}

void PrefetchPlayField() {
    // The box's pictures are drawn at the camera's pixels a unit over the art's: made ready for it at
    // home, they cost the game's first frame nothing.
    const float drawnAt = float(engine::Screen::Height()) / (2 * GameViewHalfHeight()) / kArtPixelsPerUnit;
    engine::Engine::Use<engine::Graphics>().Prefetch({kGroundArt, kGlassBackArt, kGlassFrontArt}, drawnAt);
}

PlayField AddPlayField(engine::Node& scene) {
    engine::Node& holder = scene.AddChild("GameHolder");

    auto& ground = AddPicture(holder, "Ground", kGroundArt, depth::kGround);
    ground.pivot = {0.5f, 1};
    engine::Node& topGround = ground.GetNode().AddChild("TopGround");
    topGround.SetLocalPosition({0, -kGroundFoot});

    engine::Node& glass = holder.AddChild("Glass");
    glass.SetLocalPosition({0, -kGroundFoot - kStandLine});
    AddGlassPicture(glass, "GlassBack", kGlassBackArt, depth::kGlassBack);
    AddGlassPicture(glass, "GlassFront", kGlassFrontArt, depth::kGlassFront);
    const float wallHeight = kWallTop - kInnerBottom;
    AddWall(glass, "LeftWall", {-kInnerHalfWidth - kWallThickness / 2, kInnerBottom + wallHeight / 2},
            {kWallThickness, wallHeight + 2 * kWallThickness});
    AddWall(glass, "RightWall", {kInnerHalfWidth + kWallThickness / 2, kInnerBottom + wallHeight / 2},
            {kWallThickness, wallHeight + 2 * kWallThickness});
    AddWall(glass, "Floor", {0, kInnerBottom - kWallThickness / 2},
            {2 * (kInnerHalfWidth + kWallThickness), kWallThickness});

    engine::Node& topGlass = glass.AddChild("TopGlass");
    topGlass.SetLocalPosition({0, kPictureTop});
    engine::Node& bottomGlass = glass.AddChild("BottomGlass");
    bottomGlass.SetLocalPosition({0, kStandLine});
    engine::Node& spawnPos = glass.AddChild("SpawnPos");
    spawnPos.SetLocalPosition({0, kSpawnY});

    engine::Node& failLine = glass.AddChild("FailLine");
    failLine.SetLocalPosition({0, kFailY});
    DressLine(failLine);
    auto& bound = failLine.Add<BoundCheck>();
    bound._dropLayer = layers::kObjectMask;

    engine::Node& alertLine = glass.AddChild("AlertLine");
    alertLine.SetLocalPosition({0, kAlertY});
    auto& alert = alertLine.Add<AlertCheck>();
    alert._dropLayer = layers::kObjectMask;
    alert._boundCheck = bound;

    engine::Node& bonusPlace = glass.AddChild("BonusPlace");
    bonusPlace.SetLocalPosition({0, kBonusY});
    return {holder, ground.GetNode(), topGround, glass, topGlass, bottomGlass, spawnPos, bonusPlace};
}

}  // namespace scenes
