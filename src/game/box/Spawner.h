#pragma once

#include <string>
#include <vector>

#include "game/box/SavedBox.h"
#include "game/box/objects/DropObject.h"
#include "game/foundation/Singleton.h"

/// Owns what is in play: the held object, the one after it, and the box's contents, which are the
/// children of its node.
class Spawner : public Velmora::Singleton<Spawner> {
public:
    using Objects = std::vector<engine::Ref<DropObject>>;
    /// One saved object of the box.
    using ItemData = SavedBox::ItemData;

    static constexpr int MAXLEVEL = ObjectThemeData::kLevels;

    int _maxSpawnLevel = 6;
    float _spawnTime = 2;  ///< Seconds from a drop to the next held object.
    engine::Vec2 _spawnPos{0, 4};
    int reviveDropCount = 4;   ///< From this drop on, every drop saves the box.
    float destroyTime = 1.5f;  ///< Seconds over which the board reset clears the box.
    engine::Template<DropObject> objectPrefab;
    engine::Template<DropObject> _bomb;
    engine::Template<DropObject> _colorfullObj;

    const ObjectData* nextObjectData = nullptr;

    const ObjectThemeData* GetThemeData(const std::string& ID) const;
    const ObjectData& PickRandomObjectData() const;
    /// The objects in the box, oldest first.
    Objects GetObjects() const;
    int CurrentLevel() const { return _currentLevel; }
    int DropCount() const { return dropCounter; }

    // The held object.
    engine::Ref<DropObject> GetCurrent() const { return _currentDrop; }
    void SpawnNewObject();
    /// Replaces the held object by one of that level.
    void SpawnLevel(int level);
    void DisplayNextObject() const;
    void OnDrop();
    void SetSpawnPos(engine::Vec2 worldPos);
    void AddOffset(engine::Vec2 offset);
    engine::Vec2 SpawnPos() const { return _spawnPos; }

    // The saved box.
    void SaveGame() const;
    void LoadGame();
    /// Puts a landed object of that level, 1 to `MAXLEVEL`, into the box. Throws `std::out_of_range`.
    DropObject& Place(int level, engine::Vec2 position);
    /// Brings in the objects that lie outside `box`, or in its walls.
    void KeepInside(const engine::Rect& box) const;

    void UnlockLevel(int level);

    // Boosters.
    bool IsUsingItem() const;
    bool CanPlaceItem() const { return !_isGameover; }
    void DropBomb();
    void DropColorfullObj();
    void DestroyRandom(int count);
    /// Draws without replacement; an object's chance is in proportion to its level, and at least 1.
    static Objects RandomlySelectBalls(Objects ballList, int count);

    /// Starts `ResetBoard`.
    void ResetGame();
    /// Clears the box piece by piece, paying for each, and starts over from level 1.
    engine::Routine ResetBoard();

private:
    void Start() override;

    void Hold(const engine::Template<DropObject>& prefab, const ObjectData* data);
    void HoldBooster(const engine::Template<DropObject>& prefab, const std::string& ID);
    /// Holds the booster that the saved game held. False if it held none.
    bool HoldSavedBooster();
    void ReturnHeldBooster() const;
    /// The record's game in progress with the box.
    void SaveWholeGame() const;
    void PickNext();
    DropObject& Restore(const engine::Template<DropObject>& prefab, const ObjectData* data,
                        engine::Vec2 position);
    const ObjectThemeData& Theme() const;
    void OnGameOver() { _isGameover = true; }
    void OnRevive() { _isGameover = false; }
    void SetInput(bool enabled) const;

    engine::Ref<DropObject> _currentDrop;
    const ObjectThemeData* _currentThemeData = nullptr;
    int _currentLevel = 0;  ///< What the range of new objects is based on.
    int dropCounter = 0;
    bool _isGameover = false;
};
