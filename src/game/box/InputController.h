#pragma once

#include "engine/physics/Physics.h"
#include "game/foundation/Singleton.h"

class DropObject;
class Spawner;
namespace engine {
class LineRenderer;
}

/// Turns the pointer into aiming and dropping: a press outside the UI takes the held object, which
/// follows between the walls until the release.
class InputController : public Velmora::Singleton<InputController> {
public:
    static constexpr float m_screenDefaultRatio = 0.5625f;
    static inline engine::Event<> OnDropObject;

    engine::Ref<Spawner> _spawner;
    engine::Ref<engine::LineRenderer> _aimLine;
    engine::Ref<engine::Node> cloud;
    float cloudOffset = 0.5f;       ///< The cloud trails this far left of the pointer.
    float cloudBoundOffset = 0.5f;  ///< And keeps this far from the walls.
    float _dragSpeed = 20;          ///< World units a second.
    float _leftBound = -2.7f;
    float _rightBound = 2.7f;
    engine::LayerMask _aimMask = 0;
    bool _isMoveEnable = true;

    void EnableMove(bool enable) { _isMoveEnable = enable; }
    bool IsDragging() const { return _isDragging; }
    bool IsGameover() const { return _isGameover; }
    static float GetCurrentScreenRatio();

    /// For tools: takes the held object, puts it above world x within the walls and lets it go, as a
    /// quick hand would. False while there is nothing to take or input is off.
    bool DropAt(float worldX);
    /// Where an object of that radius may hang, for a wish of x.
    float ClampToWalls(float x, float radius) const;

private:
    void Awake() override;
    void Update() override;

    void TryTake();
    void OnDrag();
    void MoveDropObj(float pointerX);
    void MoveCloud(float pointerX);
    void AimHandle();
    void OnDrop();
    /// Lets go without dropping: the object stays the spawner's held one.
    void EndDrag();
    void OnGameOver() { _isGameover = true; }
    void OnRevive() { _isGameover = false; }
    float PointerX() const;

    engine::Ref<DropObject> _currentDrop;
    bool _isDragging = false;
    bool _isGameover = false;
};
