/*
 * Hands the player one object at a time and keeps the dropped ones as children of its node, which
 * is what counts as the box. An object is instantiated without a parent in Hold, waits in
 * `_currentDrop`, and joins the box in OnDrop, which also schedules the next one. `nextObjectData`
 * is picked one step ahead so that the display can show it. Saving, loading, boosters and the
 * reset all work on these two places, the hand and the box.
 */
#include "game/box/Spawner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/SavedBox.h"
#include "game/box/boosters/HelperManager.h"
#include "game/box/display/TargetDisplay.h"
#include "game/box/objects/Colorfull.h"
#include "game/box/objects/DropBomb.h"
#include "game/foundation/sound/SoundFXManager.h"

void Spawner::Start() {
    _currentThemeData = &ObjectCatalog::SelectedTheme();
    // Must come before the first spawn, which hands out `nextObjectData`. If a saved booster fills
    // the hand instead, this pick stays the next object.
    PickNext();
    if (!HoldSavedBooster()) SpawnNewObject();
    Listen(GameController::OnGameOver, &Spawner::OnGameOver);
    Listen(GameController::OnRevive, &Spawner::OnRevive);
    Listen(GameController::OnUnlockLevel, &Spawner::UnlockLevel);
    // Only now: the first two objects come from the lowest levels, whatever the restored game reached.
    if (GameController::Instance) _currentLevel = GameController::Instance->currentLevel;
}

const ObjectThemeData& Spawner::Theme() const {
    return _currentThemeData ? *_currentThemeData : ObjectCatalog::SelectedTheme();
}

const ObjectThemeData* Spawner::GetThemeData(const std::string& ID) const {
    return ObjectCatalog::FindTheme(ID);
}

const ObjectData& Spawner::PickRandomObjectData() const {
    const int level = _currentLevel;
    // Below level 6 the draw covers 5 entries; at level 11 it is int(11 / 7 * 5) = 7.
    // `_maxSpawnLevel` caps it, and `at` throws if the theme's list is shorter.
    const int range = level < 6 ? 5 : int(float(level) / 7.f * 5.f);
    const int index = engine::Random::Range(0, std::min(range, _maxSpawnLevel));
    return Theme().allData.at(index);
}

void Spawner::PickNext() {
    nextObjectData = &PickRandomObjectData();
}

// Collects the box without the held object, which is not a child yet. The result is a separate
// list of references, so callers may destroy objects while they walk it.
Spawner::Objects Spawner::GetObjects() const {
    Objects objects;
    GetNode().ForEachChild([&](engine::Node& child) {
        if (DropObject* object = child.Get<DropObject>()) objects.emplace_back(object);
    });
    return objects;
}

// Fills the hand without removing what was there, so callers empty it first or check that it is
// empty. Boosters come with null data.
void Spawner::Hold(const engine::Template<DropObject>& prefab, const ObjectData* data) {
    DropObject& held = engine::Instantiate(prefab, _spawnPos);
    held.Init(data);
    held.OnSpawn();
    _currentDrop = held;
}

void Spawner::SpawnNewObject() {
    // The delayed call from OnDrop may find the hand already filled by a booster or a reset; that
    // object stays.
    if (_currentDrop) return;
    Hold(objectPrefab, nextObjectData);
    PickNext();
    DisplayNextObject();
}

void Spawner::SpawnLevel(int level) {
    if (_currentDrop) _currentDrop->GetNode().Destroy();
    _currentDrop = nullptr;
    Hold(objectPrefab, &Theme().Level(level));
    PickNext();
    DisplayNextObject();
}

void Spawner::DisplayNextObject() const {
    if (TargetDisplay::Instance && nextObjectData)
        TargetDisplay::Instance->UpdateTarget(nextObjectData->level);
}

// Moves the held object from the hand into the box, saves if needed and schedules the next one. A
// plain drop is saved here only once `dropCounter` has reached `reviveDropCount`; a booster is
// saved at once, because its entry for the hand is removed in the same step.
void Spawner::OnDrop() {
    if (!_currentDrop) return;
    // Asked before the hand is emptied, since IsUsingItem looks at `_currentDrop`.
    const bool booster = IsUsingItem();
    // From here on GetObjects finds the object, so the save below includes it.
    _currentDrop->GetNode().SetParent(&GetNode());
    _currentDrop = nullptr;
    ++dropCounter;
    // A booster leaves the hand for the box in one frame, in the save as on the screen.
    if (booster) SavedBox::ForgetHeld();
    if (booster || dropCounter >= reviveDropCount) SaveWholeGame();
    Invoke(&Spawner::SpawnNewObject, _spawnTime);
}

void Spawner::SaveWholeGame() const {
    // The controller saves its own fields and then calls SaveGame here; without a controller the
    // box is saved alone.
    if (GameController::Instance) return GameController::Instance->SaveGame();
    SaveGame();
}

void Spawner::SetSpawnPos(engine::Vec2 worldPos) {
    _spawnPos = worldPos;
    if (_currentDrop) _currentDrop->GetNode().SetPosition(_spawnPos);
}

void Spawner::AddOffset(engine::Vec2 offset) {
    SetSpawnPos(_spawnPos + offset);
}

// Writes the box and not the hand: a held booster has its own entry, and a plain held object is
// not kept, so Start deals a new one.
void Spawner::SaveGame() const {
    // A game that has been thrown away stays away, whatever this scene still does.
    if (GameController::Instance && GameController::Instance->IsThrownAway()) return;
    std::vector<ItemData> items;
    for (const auto& object : GetObjects()) {
        const ObjectData* saved = object->SavedData();
        // An object that gives no data to save is left out.
        if (!saved) continue;
        items.push_back({saved->ID, saved->level, object->GetNode().Position()});
    }
    SavedBox::Save(items);
}

void Spawner::LoadGame() {
    // The controller calls this from its Awake, so the theme is set here without waiting for
    // Start.
    _currentThemeData = &ObjectCatalog::SelectedTheme();
    const ObjectCatalog& catalog = engine::Content<ObjectCatalog>();
    for (const ItemData& item : SavedBox::Load()) {
        // For a level in this range the saved ID is not looked at; boosters are told apart by ID
        // among the remaining entries.
        if (item.level >= 1 && item.level <= MAXLEVEL) {
            // By level: after a change of theme the box comes back in the new theme's objects.
            Restore(objectPrefab, &Theme().Level(item.level), item.position);
        } else if (item.ID == catalog.bomb.ID && _bomb) {
            Restore(_bomb, nullptr, item.position);
        } else if (item.ID == catalog.rainbow.ID && _colorfullObj) {
            Restore(_colorfullObj, nullptr, item.position);
        } else {
            engine::Log::Warning("A saved object of level {} ({}) is left out of the box", item.level,
                                 item.ID);
        }
    }
}

DropObject& Spawner::Restore(const engine::Template<DropObject>& prefab, const ObjectData* data,
                             engine::Vec2 position) {
    // The parent is given at once, so the object belongs to the box from the start. OnLoadGame
    // runs before Init, and OnSpawn, which Hold calls, is not run.
    DropObject& object = engine::Instantiate(prefab, position, &GetNode());
    object.OnLoadGame();
    object.Init(data);
    return object;
}

DropObject& Spawner::Place(int level, engine::Vec2 position) {
    if (level < 1 || level > MAXLEVEL) throw std::out_of_range("An object's level is 1 to 11");
    return Restore(objectPrefab, &Theme().Level(level), position);
}

void Spawner::KeepInside(const engine::Rect& box) const {
    for (const auto& object : GetObjects()) {
        // Limiting the radius to half the shorter side keeps the clamp's lower bound from passing
        // its upper one. In a box 4 wide and 10 high a radius of 3 counts as 2, which puts x in
        // the middle.
        const float radius = std::min(object->GetRadius(), std::min(box.Width(), box.Height()) / 2);
        const engine::Vec2 at = object->GetNode().Position();
        const engine::Vec2 inside = glm::clamp(at, box.min + radius, box.max - radius);
        if (inside != at) object->GetNode().SetPosition(inside);
    }
}

void Spawner::UnlockLevel(int level) {
    // A lower level arriving later does not narrow the choice again; ResetBoard takes it back by
    // setting the field directly.
    _currentLevel = std::max(_currentLevel, level);
}

bool Spawner::IsUsingItem() const {
    // The leading `::` names the class, because inside Spawner the plain name means the method
    // DropBomb.
    return _currentDrop &&
           (_currentDrop->GetNode().Get<::DropBomb>() || _currentDrop->GetNode().Get<Colorfull>());
}

void Spawner::HoldBooster(const engine::Template<DropObject>& prefab, const std::string& ID) {
    if (_isGameover || !prefab) return;
    // The held object is given up: nothing comes back for it.
    if (_currentDrop) _currentDrop->GetNode().Destroy();
    _currentDrop = nullptr;
    // `nextObjectData` is left alone, so the object shown as next still follows the booster.
    Hold(prefab, nullptr);
    // Saved in the frame that spent its stock, so that a quit or a kill keeps it in the hand.
    if (!GameController::Instance || !GameController::Instance->IsThrownAway()) SavedBox::SaveHeld(ID);
}

bool Spawner::HoldSavedBooster() {
    const std::string held = SavedBox::LoadHeld();
    if (held.empty()) return false;
    const ObjectCatalog& catalog = engine::Content<ObjectCatalog>();
    const engine::Template<DropObject>* prefab = held == catalog.bomb.ID      ? &_bomb
                                                 : held == catalog.rainbow.ID ? &_colorfullObj
                                                                              : nullptr;
    // Catches both an ID that matches no booster and a booster whose template is not set.
    // Returning false makes Start deal a plain object.
    if (!prefab || !*prefab) {
        engine::Log::Warning("The held booster {} can't be brought back; its stock is", held);
        ReturnHeldBooster();
        return false;
    }
    Hold(*prefab, nullptr);
    // Start skips SpawnNewObject in this case, and with it the call that shows the next object.
    DisplayNextObject();
    return true;
}

void Spawner::ReturnHeldBooster() const {
    SavedBox::ReturnHeld();
    // The stock has just changed, so the helper's display of it is refreshed.
    if (HelperManager::Instance) HelperManager::Instance->ShowStocks();
}

void Spawner::DropBomb() {
    HoldBooster(_bomb, engine::Content<ObjectCatalog>().bomb.ID);
}

void Spawner::DropColorfullObj() {
    HoldBooster(_colorfullObj, engine::Content<ObjectCatalog>().rainbow.ID);
}

void Spawner::DestroyRandom(int count) {
    // The choice is made before anything is destroyed. An object may vanish while the others go,
    // hence the test in the loop.
    const Objects chosen = RandomlySelectBalls(GetObjects(), count);
    Sfx::Play("sfx_ingame_bubble_break");
    Sfx::Vibrate(VibrateMode::Light);
    for (const auto& object : chosen) {
        if (object) object->DestroyObject();
    }
}

// Draws up to `count` different objects, with a chance in proportion to their level. With levels
// 5, 3 and 2 the total is 10; a draw of 6 passes the first, leaves 1, and picks the level 3
// object. A `count` above the list's size returns them all.
Spawner::Objects Spawner::RandomlySelectBalls(Objects ballList, int count) {
    const auto weight = [](const engine::Ref<DropObject>& ball) {
        // At least 1, so that an object without data can be drawn too and the total stays above
        // zero.
        return std::max(ball && ball->data ? ball->data->level : 0, 1);
    };
    std::ranges::stable_sort(ballList, std::greater<>{}, weight);
    Objects chosen;
    while (std::ssize(chosen) < count && !ballList.empty()) {
        int total = 0;
        for (const auto& ball : ballList) total += weight(ball);
        int draw = engine::Random::Range(0, total);
        for (auto it = ballList.begin(); it != ballList.end(); ++it) {
            if (draw < weight(*it)) {
                chosen.push_back(*it);
                ballList.erase(it);
                // The erase has made the iterator invalid, so the walk must stop here; the next
                // round adds up a new total.
                break;
            }
            draw -= weight(*it);
        }
    }
    return chosen;
}

void Spawner::SetInput(bool enabled) const {
    if (InputController::Instance) InputController::Instance->_isMoveEnable = enabled;
}

void Spawner::ResetGame() {
    StartRoutine(ResetBoard());
}

engine::Routine Spawner::ResetBoard() {
    // Input stays off across the waits below, so the player can't drop anything into a box that is
    // being emptied.
    SetInput(false);
    co_await engine::Seconds(1);
    // The reset hands a plain object: a booster in the hand goes back to the stock in this frame.
    if (IsUsingItem()) ReturnHeldBooster();
    // The new object survives the emptying below, because the held one is not among the children
    // walked there.
    SpawnLevel(1);
    _currentLevel = 1;
    // Merges may go on while the box empties, so it is walked again until nothing is left.
    for (Objects objects = GetObjects(); !objects.empty(); objects = GetObjects()) {
        // Spreads one pass over `destroyTime`: with 20 objects each wait is a twentieth of it. The
        // loop's condition rules out a division by zero.
        const double step = destroyTime / double(objects.size());
        for (const auto& object : objects) {
            if (!object) continue;  // taken by a merge or a blast in the meantime
            object->OnDestroyObject();
            object->GetNode().Destroy();
            co_await engine::Seconds(step);
        }
    }
    SetInput(true);
    // Comes after the box is empty: it deletes the saved box and stores level 1 in the record.
    if (GameController::Instance) GameController::Instance->ResetLevel();
    if (TargetDisplay::Instance) {
        TargetDisplay::Instance->ResetTarget();
        DisplayNextObject();  // the reset's own picture is level 1's, which need not be next
    }
}
