/*
 * Holds the recipes that turn an empty node into an object of the box: a plain one, a bomb or a
 * rainbow. All three go through Dress, which adds the physics, the skeleton and the animation and
 * wires them to the object's own component; DressBooster then adds a fixed preset for the two
 * boosters. The effects are templates too, loaded once as MergeBursts content and shared by the
 * objects. PrefetchFirstObjects asks for the pictures of the lowest levels ahead of time.
 */
#include "scenes/game/ObjectTemplates.h"

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "game/box/anim/ObjectAnimController.h"
#include "game/box/objects/Colorfull.h"
#include "game/box/objects/DropBomb.h"
#include "game/box/objects/ScaleData.h"
#include "scenes/game/GameLayers.h"

namespace scenes {
namespace {

/// Of data/skeletons.json: a body and a face, whose pictures each object's skin chooses.
constexpr const char* kSkeleton = "object";
/// A game's first objects come from this many of the lowest levels.
constexpr int kFirstLevels = 5;
/// What the held object plays, as `BallAnim` names it: the pictures that a game first shows of it.
constexpr const char* kHeldAnimation = "standby";
/// Those objects show their pictures smaller than this many pixels a side on the screens that we
/// lay out for; a face's whole copy would only fill memory meanwhile.
constexpr int kLargestFirstCopy = 320;

/// The collider is this wide at scale 1, and the skeleton's body a quarter wider, for fins and hats.
constexpr float kColliderRadius = 0.5f;
/// Enough to let piles roll into place, little enough that they come to rest.
constexpr float kFriction = 0.2f;
// Spin is damped twelve times as strongly as travel, 0.6 against 0.05, so rolling dies down
// without slowing the fall much.
constexpr float kAngularDamping = 0.6f;
constexpr float kLinearDamping = 0.05f;

// Equal bounds give a fixed value, as for the ring's lifetime of 0.35; the names only make the
// emitter lists easier to read.
engine::Emitter::Range Between(float low, float high) {
    return {low, high};
}

/// A ring that opens, sparks and dots that fly out and fall: a burst in one colour.
EffectTemplate Burst(engine::Color main, engine::Color light) {
    // The colours are captured by value, because the template is kept in MergeBursts and runs long
    // after the arguments are gone.
    return [=](engine::Node& root) -> engine::Node& {
        root.name = "MergeBurst";
        auto& effect = root.Add<engine::ParticleSystem>();
        effect.sortingOrder = depth::kBursts;
        effect.duration = 0.1f;
        // The ring is a single particle with no speed: it stays in place and only grows and fades.
        effect.emitters.push_back({.sprite = engine::Sprite(kBurstRingArt),
                                   .colors = {light.WithAlpha(0.9f)},
                                   .burst = 1,
                                   .lifetime = Between(0.35f, 0.35f),
                                   .size = Between(0.6f, 0.6f),
                                   .sizeOverLife = {1, 2.2f, 2.6f},
                                   .alphaOverLife = {1, 0.6f, 0}});
        effect.emitters.push_back({.sprite = engine::Sprite("fx/spark"),
                                   .colors = {main, light},
                                   .burst = 10,
                                   .lifetime = Between(0.35f, 0.6f),
                                   .size = Between(0.18f, 0.32f),
                                   .speed = Between(2.2f, 4),
                                   .radius = 0.3f,
                                   .rotation = Between(0, 360),
                                   .spin = Between(-180, 180),
                                   .gravity = 3,
                                   .drag = 3,
                                   .sizeOverLife = {1, 0.8f, 0.2f}});
        effect.emitters.push_back({.sprite = engine::Sprite("fx/dot"),
                                   .colors = {light, engine::Color{1, 1, 1, 1}},
                                   .burst = 8,
                                   .lifetime = Between(0.3f, 0.5f),
                                   .size = Between(0.08f, 0.14f),
                                   .speed = Between(1, 2.6f),
                                   .radius = 0.2f,
                                   .drag = 2});
        return root;
    };
}

// Takes no colours, unlike Burst, so one template serves every bomb. Its blast, smoke and sparks
// all draw at the same sorting order as the merge bursts.
EffectTemplate Explosion() {
    return [](engine::Node& root) -> engine::Node& {
        root.name = "Explosion";
        auto& effect = root.Add<engine::ParticleSystem>();
        effect.sortingOrder = depth::kBursts;
        effect.duration = 0.1f;
        effect.emitters.push_back({.sprite = engine::Sprite("fx/blast"),
                                   .burst = 1,
                                   .lifetime = Between(0.4f, 0.4f),
                                   .size = Between(1.2f, 1.2f),
                                   .sizeOverLife = {0.6f, 1.8f, 2.2f},
                                   .alphaOverLife = {1, 1, 0}});
        effect.emitters.push_back({.sprite = engine::Sprite("fx/smoke"),
                                   .colors = {engine::Color::Hex(0xC9CEDB), engine::Color::Hex(0xFFFFFF)},
                                   .burst = 8,
                                   .lifetime = Between(0.5f, 0.9f),
                                   .size = Between(0.4f, 0.7f),
                                   .speed = Between(0.6f, 1.6f),
                                   .radius = 0.3f,
                                   .rotation = Between(0, 360),
                                   .drag = 1.5f,
                                   .sizeOverLife = {0.8f, 1.4f, 1.8f}});
        effect.emitters.push_back({.sprite = engine::Sprite("fx/spark"),
                                   .colors = {engine::Color::Hex(0xFFB52E), engine::Color::Hex(0xFF6B6B)},
                                   .burst = 14,
                                   .lifetime = Between(0.3f, 0.6f),
                                   .size = Between(0.2f, 0.35f),
                                   .speed = Between(3, 5.5f),
                                   .drag = 3});
        return root;
    };
}

/// Body, collider, skeleton and animation of every object; the caller adds the object's own kind.
template <class Kind>
Kind& Dress(engine::Node& root, const char* name) {
    // The order matters from here on: each part is added before the one that refers to it, so the
    // skeleton comes before BallAnim, BallAnim before its controller, and the object's own
    // component last.
    root.name = name;
    root.layer = layers::kObjects;
    auto& body = root.Add<engine::Rigidbody>(engine::BodyType::Dynamic);
    body.angularDamping = kAngularDamping;
    body.linearDamping = kLinearDamping;

    auto& skeleton = root.Add<engine::WorldSkeleton>(kSkeleton);
    skeleton.sortingOrder = depth::kObjects;
    auto& look = root.Add<BallAnim>();
    look.anim = skeleton;
    root.Add<ObjectAnimController>()._anim = look;

    // The collider sits on a child node while the body is on the root, so the object is handed a
    // reference to it below instead of looking on its own node.
    auto& collider = root.AddChild("Collider").Add<engine::CircleCollider>();
    collider.radius = kColliderRadius;
    collider.friction = kFriction;

    auto& object = root.Add<Kind>();
    object._radius = kColliderRadius;
    object._collider = collider;
    // These are pointers into shared content, not copies: every object reads the same scale data
    // and bursts, and that content must outlive them all.
    object._scaleData = &engine::Content<ScaleData>();
    object._allMergeFX = &engine::Content<MergeBursts>().fx;
    // Set for boosters as well, so whatever a bomb or a rainbow makes through this field is a
    // plain object.
    object.objectPrefab = BuildObject;
    return object;
}

/// A booster wears its preset, and its skin from the start.
template <class Kind>
Kind& DressBooster(engine::Node& root, const char* name, const ObjectData& preset) {
    // Dress has to run first: the skeleton and the body fetched below exist only because it added
    // them, and neither result is checked for null.
    Kind& booster = Dress<Kind>(root, name);
    // Keeps the preset's address, so the caller must pass one that outlives the booster; both
    // callers pass a member of the ObjectCatalog content.
    booster.data = &preset;
    root.Get<engine::WorldSkeleton>()->skeleton.SetSkin(preset.skinID);
    root.Get<engine::Rigidbody>()->SetMass(preset.mass);
    return booster;
}

}  // namespace

// Reads one burst per merge colour. The finished list carries no colour names, only positions, so
// entry 0 has to belong to the first name in MergeFXColorNames, entry 1 to the second, and so on.
MergeBursts MergeBursts::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/effects.json");
    MergeBursts bursts;
    const auto entries = json["bursts"].Items(MergeFXColorNames().size());
    for (std::size_t i = 0; i < MergeFXColorNames().size(); ++i) {
        // An entry that names a known colour in the wrong place fails just like an unknown one, so
        // swapping two entries in the data stops the load instead of swapping their colours in
        // play.
        if (entries.at(i)["color"].OneOf(MergeFXColorNames()) != int(i)) {
            entries.at(i)["color"].Fail("the bursts come in the order of the colours");
        }
        // Plain indexing is enough here, as the at() above has already checked this index.
        bursts.fx.allParticles.push_back(Burst(entries[i]["main"].ToColor(), entries[i]["light"].ToColor()));
    }
    bursts.explosion = Explosion();
    return bursts;
}

// Sets no data, skin or mass, unlike the boosters, since these depend on the level that comes
// later.
DropObject& BuildObject(engine::Node& root) {
    return Dress<DropObject>(root, "Object");
}

DropObject& BuildBomb(engine::Node& root) {
    auto& bomb = DressBooster<DropBomb>(root, "Bomb", engine::Content<ObjectCatalog>().bomb);
    // The mask covers the objects' layer alone, so the glass walls, on a layer of their own, are
    // not part of it.
    bomb.objectLayer = layers::kObjectMask;
    bomb.exploisonFx = engine::Content<MergeBursts>().explosion;
    return bomb;
}

// Needs nothing beyond its preset, while the bomb also takes a layer mask and an explosion.
DropObject& BuildRainbow(engine::Node& root) {
    return DressBooster<Colorfull>(root, "Rainbow", engine::Content<ObjectCatalog>().rainbow);
}

// Follows the route from a level to its pictures: the theme gives the level's skin, the skin gives
// the frames of each slot, and the held animation picks the frame to show at its start.
void PrefetchFirstObjects() {
    engine::Graphics& graphics = engine::Engine::Use<engine::Graphics>();
    const engine::SkeletonData& skeleton = engine::SkeletonData::Named(kSkeleton);
    const engine::SkeletonData::Animation& held = skeleton.animations.at(kHeldAnimation);
    const ObjectThemeData& theme = ObjectCatalog::SelectedTheme();
    // Levels count from 1, so this covers 1 to 5.
    for (int level = 1; level <= kFirstLevels; ++level) {
        const auto skin = skeleton.skins.find(theme.Level(level).skinID);
        // A level whose skin the skeleton lacks is passed over, and the other levels are still
        // read.
        if (skin == skeleton.skins.end()) continue;
        for (int slot = 0; slot < int(skin->second.size()); ++slot) {
            const std::vector<engine::Sprite>& frames = skin->second[std::size_t(slot)].frames;
            // A negative frame number turns into a huge unsigned one here, so the single
            // comparison below rejects it as well as one past the end: with 2 frames, 0 and 1 are
            // read, while 2 and -1 are skipped.
            const auto shown = std::size_t(held.FrameAt(slot, 0));
            if (shown < frames.size()) graphics.Prefetch(frames[shown], kLargestFirstCopy);
        }
    }
}

}  // namespace scenes
