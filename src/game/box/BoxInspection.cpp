/*
 * Lets tools read and drive a running game through its live singletons, and keeps no state of its
 * own. IsRunning guards the other calls, which dereference the spawner, the game or the input
 * controller without a further test. A drop goes through the input controller and a placement
 * through the spawner, so their rules on walls and levels hold here too.
 */
#include "game/box/BoxInspection.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/Spawner.h"

namespace {

/// Positions to the millimetre, so that the description reads well and compares across runs.
double Rounded(float value) {
    // Widening to double first keeps the printed number short: 1.23456 becomes 1.235, while a
    // float's nearest value to 1.235 would bring more digits into the JSON.
    return std::round(double(value) * 1000) / 1000;
}

nlohmann::json LevelOf(const DropObject* object) {
    return object && object->data ? nlohmann::json(object->data->level) : nlohmann::json(nullptr);
}

}  // namespace

bool BoxInspection::IsRunning() {
    return Spawner::Instance && GameController::Instance && InputController::Instance;
}

bool BoxInspection::CanDrop() {
    return IsRunning() && Spawner::Instance->GetCurrent() && InputController::Instance->_isMoveEnable &&
           !InputController::Instance->IsGameover();
}

bool BoxInspection::DropAt(float worldX) {
    return IsRunning() && InputController::Instance->DropAt(worldX);
}

void BoxInspection::Place(int level, engine::Vec2 world) {
    if (!IsRunning()) throw std::logic_error("No game is running");
    Spawner::Instance->Place(level, world);
}

nlohmann::json BoxInspection::Describe() {
    if (!IsRunning()) return nullptr;
    const GameController& game = *GameController::Instance;
    const Spawner& spawner = *Spawner::Instance;
    nlohmann::json box = nlohmann::json::array();
    // The held object is not in this list, because it becomes a child of the spawner only when it
    // is dropped.
    for (const auto& object : spawner.GetObjects()) {
        // Without data there is no ID or level to report, so such an object is left out.
        if (!object->data) continue;
        const engine::Vec2 at = object->GetNode().Position();
        box.push_back({{"id", object->data->ID},
                       {"level", object->data->level},
                       {"x", Rounded(at.x)},
                       {"y", Rounded(at.y)},
                       {"radius", Rounded(object->GetRadius())},
                       {"shown", Rounded(object->_radius * object->GetNode().LocalScale().x)}});
    }
    return {{"point", game.point},
            {"totalCoin", game.totalCoin},
            {"currentLevel", game.currentLevel},
            {"isGameOver", game.isGameOver},
            {"held", LevelOf(spawner.GetCurrent().Get())},
            {"next", spawner.nextObjectData ? nlohmann::json(spawner.nextObjectData->level) : nullptr},
            {"box", box}};
}
