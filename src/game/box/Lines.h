#pragma once

#include "engine/physics/Physics.h"

namespace engine {
class Animator;
}

/// Times how long objects have lain across the horizontal line through its node.
class LineWatch : public engine::Component {
public:
    float _checkOffset = 3;  ///< The line starts this far left of the node.
    engine::LayerMask _dropLayer = 0;

protected:
    /// Adds this frame to `_counter` if the line is blocked, and clears it otherwise.
    bool Watch();

    float _counter = 0;
};

/// Ends the game when objects lie across the top of the box for too long.
class BoundCheck : public LineWatch {
public:
    int _gameoverTime = 3;                    ///< Seconds the line may stay blocked.
    engine::Ref<engine::Animator> _animator;  ///< The line's look: triggers "alert" and "normal".

    void GetFail();
    void Alert() { SetAlerting(true); }
    void StopAlert() { SetAlerting(false); }
    bool IsAlerting() const { return _isAlerting; }

private:
    void Start() override;
    void Update() override;
    void OnRevive();
    void SetAlerting(bool alerting);

    bool _isAlerting = false;
};

/// Shows the fail line's warning while its own line stays blocked.
class AlertCheck : public LineWatch {
public:
    engine::Ref<BoundCheck> _boundCheck;
    float _checkTime = 1;  ///< Seconds before the warning; a falling object passes sooner.

private:
    void Update() override;
};
