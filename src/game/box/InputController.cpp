/*
 * Runs the drag of the held object as a small state machine in Update: TryTake starts it, OnDrag
 * moves the object, the cloud and the aim line each frame, and OnDrop or EndDrag finishes it. The
 * spawner owns the object in the hand; `_currentDrop` refers to it just for the length of a drag.
 * DropAt does a whole drag in one call and ends in the same OnDrop.
 */
#include "game/box/InputController.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/box/GameController.h"
#include "game/box/Spawner.h"

namespace {

/// The aim starts a little below the object, so that the ray never begins inside it.
constexpr float kAimStart = 1.1f;
constexpr float kCloudReturn = 0.5f;

// Steps at most `most` towards the target and lands on it exactly once it is within reach, so
// nothing overshoots. With a speed of 20 and a frame of 0.02 s the step is 0.4: from x 0 to x 3
// gives 0.4, from 2.8 to 3 gives 3.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float most) {
    const engine::Vec2 way = to - from;
    const float length = glm::length(way);
    return length <= most || length == 0 ? to : from + way / length * most;
}

}  // namespace

void InputController::Awake() {
    Singleton::Awake();
    Listen(GameController::OnGameOver, &InputController::OnGameOver);
    Listen(GameController::OnRevive, &InputController::OnRevive);
    _isMoveEnable = true;
}

float InputController::GetCurrentScreenRatio() {
    return float(engine::Screen::Width()) / float(engine::Screen::Height());
}

void InputController::Update() {
    if (_isGameover || !_isMoveEnable || !_spawner) return;
    // A held object that a booster replaced, or a release that came while input was off, ends the drag
    // without dropping anything: the spawner still holds whatever it holds.
    if (_isDragging && (!_currentDrop || _currentDrop != _spawner->GetCurrent() ||
                        !(engine::Input::PointerHeld() || engine::Input::PointerUp()))) {
        EndDrag();
    }
    if (_isDragging) {
        OnDrag();
        // The release is handled after the move, so the last pointer position still counts.
        if (engine::Input::PointerUp()) OnDrop();
        return;
    }
    // Held counts as well as down, so a finger that stays on the screen takes the next object as
    // soon as the spawner has one.
    if (engine::Input::PointerDown() || engine::Input::PointerHeld()) TryTake();
}

void InputController::TryTake() {
    if (engine::EventSystem::Raycast(engine::Input::PointerPosition())) return;
    _currentDrop = _spawner->GetCurrent();
    if (!_currentDrop) return;
    _isDragging = true;
    _currentDrop->OnStartDrag();
}

float InputController::PointerX() const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(engine::Input::PointerPosition()).x : 0;
}

void InputController::OnDrag() {
    const float pointerX = PointerX();
    MoveDropObj(pointerX);
    MoveCloud(pointerX);
    AimHandle();
}

float InputController::ClampToWalls(float x, float radius) const {
    // With walls at -2.7 and 2.7 and a radius of 0.5, a wish of 3 gives 2.2. If the object is
    // wider than the gap, the right wall wins.
    return std::min(std::max(x, _leftBound + radius), _rightBound - radius);
}

void InputController::MoveDropObj(float pointerX) {
    engine::Node& held = _currentDrop->GetNode();
    const engine::Vec2 target{ClampToWalls(pointerX, _currentDrop->GetRadius()), held.Position().y};
    held.SetPosition(MoveTowards(held.Position(), target, _dragSpeed * engine::Time::DeltaTime()));
}

void InputController::MoveCloud(float pointerX) {
    if (!cloud) return;
    // With the default offsets a pointer at x 1 puts the cloud at 0.5, and its range is -2.2 to
    // 2.2.
    const float x = std::min(std::max(pointerX - cloudOffset, _leftBound + cloudBoundOffset),
                             _rightBound - cloudBoundOffset);
    const engine::Vec2 target{x, cloud->Position().y};
    cloud->SetPosition(MoveTowards(cloud->Position(), target, 2 * _dragSpeed * engine::Time::DeltaTime()));
}

void InputController::AimHandle() {
    if (!_aimLine) return;
    const engine::Vec2 at = _currentDrop->GetNode().Position();
    const engine::Vec2 start{at.x, at.y - kAimStart * _currentDrop->GetRadius()};
    const auto hit = engine::Physics::Raycast(start, {0, -1}, engine::Physics::kUnlimited, _aimMask);
    _aimLine->points.clear();
    // The ray starts below the object, but the line is drawn from its centre. Without a hit the
    // line stays empty.
    if (hit) _aimLine->points = {at, hit->point};
}

void InputController::OnDrop() {
    _isDragging = false;
    // Cleared before the calls below, so that nothing they set off finds the object still being
    // dragged.
    engine::Ref<DropObject> dropped = std::exchange(_currentDrop, nullptr);
    if (dropped) dropped->Drop();
    _spawner->OnDrop();
    if (_aimLine) _aimLine->points.clear();
    OnDropObject.Raise();
    // This is where the cloud stands for a pointer at x 0.
    if (cloud) engine::tween::Move(*cloud, {-cloudOffset, cloud->Position().y}, kCloudReturn);
}

void InputController::EndDrag() {
    _isDragging = false;
    _currentDrop = nullptr;
    if (_aimLine) _aimLine->points.clear();
}

bool InputController::DropAt(float worldX) {
    if (_isGameover || !_isMoveEnable || !_spawner || !_spawner->GetCurrent()) return false;
    // A pointer drag under way is given up first, which clears its state and aim line; the object
    // stays in the spawner's hand and is taken again below.
    EndDrag();
    _currentDrop = _spawner->GetCurrent();
    _currentDrop->OnStartDrag();
    engine::Node& held = _currentDrop->GetNode();
    // Set directly, without the drag speed, because the object is let go in this same call.
    held.SetPosition({ClampToWalls(worldX, _currentDrop->GetRadius()), held.Position().y});
    OnDrop();
    return true;
}
