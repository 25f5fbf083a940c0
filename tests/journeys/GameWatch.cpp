#include "journeys/GameWatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/box/BoxInspection.h"
#include "game/box/GameController.h"
#include "game/box/Spawner.h"
#include "game/box/display/TargetPreview.h"
#include "game/box/objects/DropObject.h"
#include "game/player/GameManager.h"

namespace journeys {

namespace {

/// Room for the soft contacts of a pile and the squash of a landing.
constexpr float kTolerance = 0.08f;
/// An object that hangs unsupported and unmoving for this much game time is frozen.
constexpr double kFrozenAfter = 3;
/// How long the player may be left with nothing to do: a scene's fade, a board's reset.
constexpr double kPlayableWithin = 8;

/// The inside of the glass in world units, from its walls, wherever the layout has put it.
struct Glass {
    float left, right, floor, top;
};

engine::Node* FindNode(const char* name) {
    for (engine::Node* root : engine::SceneManager::Roots()) {
        if (root->name == name) return root;
        if (engine::Node* found = root->Find(name)) return found;
    }
    return nullptr;
}

/// The wall's centre and its half size in the world, from its collider.
std::optional<std::pair<engine::Vec2, engine::Vec2>> WallBounds(const char* name) {
    engine::Node* wall = FindNode(name);
    const auto* collider = wall ? wall->Get<engine::BoxCollider>() : nullptr;
    if (!collider) return std::nullopt;
    return std::pair{wall->Position() + collider->offset * wall->WorldScale(),
                     collider->size * wall->WorldScale() / 2.f};
}

std::optional<Glass> FindGlass() {
    const auto left = WallBounds("LeftWall"), right = WallBounds("RightWall"), floor = WallBounds("Floor");
    if (!left || !right || !floor) return std::nullopt;
    return Glass{left->first.x + left->second.x, right->first.x - right->second.x,
                 floor->first.y + floor->second.y, left->first.y + left->second.y};
}

bool Touches(engine::Vec2 a, float ra, engine::Vec2 b, float rb) {
    return glm::distance(a, b) <= ra + rb + kTolerance;
}

bool Playable(playtest::Driver& game) {
    return BoxInspection::CanDrop() || !game.Controls().empty();
}

}  // namespace

std::string GameWatch::Check(playtest::Driver& game, bool paused) {
    std::string fault = CheckCounts();
    if (fault.empty()) fault = CheckBox();
    if (fault.empty() && !paused) fault = CheckPlayable(game);
    return fault;
}

std::string GameWatch::CheckCounts() {
    if (GameManager::Instance) {
        const UserData& player = GameManager::Instance->userData;
        for (const auto& [name, count] : {std::pair{"coins", player.currentCoin},
                                          {"bombs", player.bombCount},
                                          {"rainbows", player.colorfullObjCount},
                                          {"dice", player.randomDestroyCount}}) {
            if (count < 0) return fmt::format("The player has {} {}", count, name);
        }
    }
    if (GameController::Instance) {
        if (GameController::Instance->point < 0)
            return fmt::format("The game has {} points", GameController::Instance->point);
        if (GameController::Instance->totalCoin < 0) {
            return fmt::format("The game has earned {} coins", GameController::Instance->totalCoin);
        }
    }
    return {};
}

std::string GameWatch::CheckBox() {
    if (!BoxInspection::IsRunning()) {
        _still.clear();
        return {};
    }
    // Until the screen's layout has put the glass in place, a restored box stands where it will be.
    const auto* layout = engine::SceneManager::Find<TargetPreview>();
    if (layout && !layout->IsLaidOut()) return {};
    const std::optional<Glass> glass = FindGlass();
    if (!glass) return "The game runs without its glass";

    const Spawner::Objects objects = Spawner::Instance->GetObjects();
    std::vector<Still> still;
    for (const engine::Ref<DropObject>& object : objects) {
        if (!object || !object->data) continue;
        const engine::Vec2 at = object->GetNode().Position();
        const float radius = object->GetRadius();
        const std::string name =
            fmt::format("{} at ({:.2f}, {:.2f}) of radius {:.2f}", object->data->ID, at.x, at.y, radius);
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) return name + " has no place";
        // A pile presses its lowest objects into the glass for a while, and a merge grows an object
        // into its neighbours: only one sunk past half its radius, or gone over the top, is out.
        const float sunk = radius / 2;
        if (at.x - sunk < glass->left || at.x + sunk > glass->right || at.y - sunk < glass->floor ||
            at.y > glass->top) {
            return fmt::format("{} is outside the glass ({:.2f} to {:.2f}, above {:.2f})", name, glass->left,
                               glass->right, glass->floor);
        }
        const bool supported =
            at.y - radius <= glass->floor + kTolerance || at.x - radius <= glass->left + kTolerance ||
            at.x + radius >= glass->right - kTolerance ||
            std::ranges::any_of(objects, [&](const engine::Ref<DropObject>& other) {
                return other && other != object &&
                       Touches(at, radius, other->GetNode().Position(), other->GetRadius());
            });
        if (supported) continue;
        // Unsupported: falling, unless it has been seen at this very place before.
        const auto seen = std::ranges::find_if(_still, [&](const Still& s) { return s.object == object; });
        const bool same = seen != _still.end() && glm::distance(seen->at, at) < 1e-4f;
        const double since = same ? seen->since : engine::Time::Now();
        if (engine::Time::Now() - since >= kFrozenAfter) {
            return fmt::format(
                "{} hangs still in the air, touching nothing, for {:.1f} s (glass {:.2f} to {:.2f}, "
                "above {:.2f})",
                name, engine::Time::Now() - since, glass->left, glass->right, glass->floor);
        }
        still.push_back({object, at, since});
    }
    _still = std::move(still);
    return {};
}

std::string GameWatch::CheckPlayable(playtest::Driver& game) {
    if (game.WaitUntil([&] { return Playable(game); }, kPlayableWithin)) return {};
    return fmt::format("For {} s there was nothing to tap and nothing to drop in scene {}", kPlayableWithin,
                       engine::SceneManager::ActiveSceneName());
}

}  // namespace journeys
