/*
 * Casts a ray along a horizontal line each frame and times how long it stays blocked. BoundCheck
 * turns a long block into the fail, and AlertCheck uses a line of its own to switch BoundCheck's
 * warning on and off. After a fail `isGameOver` stops BoundCheck's timing until the revive clears
 * it.
 */
#include "game/box/Lines.h"

#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "game/box/GameController.h"
#include "game/box/display/ComboCounter.h"

namespace {

constexpr float kLineLength = 20;
/// After a revive the booster needs time to clear the line.
constexpr float kReviveGrace = 2;

}  // namespace

bool LineWatch::Watch() {
    _counter += engine::Time::DeltaTime();
    const engine::Vec2 start = GetNode().Position() - engine::Vec2(_checkOffset, 0);
    const bool blocked = engine::Physics::Raycast(start, {1, 0}, kLineLength, _dropLayer).has_value();
    // One free frame starts the count afresh, so separate short blocks don't add up. It also ends
    // what is left of a revive's grace.
    if (!blocked) _counter = 0;
    return blocked;
}

void BoundCheck::Start() {
    _animator = GetNode().Get<engine::Animator>();
    _isAlerting = false;
    if (GameController::Instance) GameController::Instance->isGameOver = false;
    Listen(GameController::OnRevive, &BoundCheck::OnRevive);
}

void BoundCheck::Update() {
    GameController* game = GameController::Instance.Get();
    if (!game || game->isGameOver) return;
    // Watch must run first, since it updates the counter compared here.
    if (Watch() && _counter > float(_gameoverTime)) GetFail();
}

void BoundCheck::GetFail() {
    // The bonus of a series still open was earned in the game that ends here.
    if (ComboCounter::Instance) ComboCounter::Instance->Settle();
    // Set before the event, so that listeners already see the game as over and Update does not
    // raise the fail again.
    if (GameController::Instance) GameController::Instance->isGameOver = true;
    GameController::OnFail.Raise();
}

void BoundCheck::OnRevive() {
    if (GameController::Instance) GameController::Instance->isGameOver = false;
    // With the default limit of 3 seconds, a line that stays blocked fails about 5 seconds after
    // the revive.
    _counter = -kReviveGrace;
}

void BoundCheck::SetAlerting(bool alerting) {
    if (_isAlerting == alerting) return;
    _isAlerting = alerting;
    if (_animator) _animator->SetTrigger(alerting ? "alert" : "normal");
}

void AlertCheck::Update() {
    if (!_boundCheck) return;
    if (!Watch()) return _boundCheck->StopAlert();
    // This repeats every frame while the line is blocked; SetAlerting ignores a state it already
    // has, so the animation is triggered once.
    if (_counter > _checkTime) _boundCheck->Alert();
}
