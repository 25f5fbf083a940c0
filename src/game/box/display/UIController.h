#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Node.h"

class NumberCounter;
namespace engine {
class Text;
}

/// The game screen's score, and where a fail of the box leads: the revive the first time in a
/// game, the game's end after that.
class UIController : public engine::Component {
public:
    engine::Ref<engine::Text> _pointText;
    engine::Ref<NumberCounter> _numberCounter;
    /// Opens the revive popup. Without one a fail ends the game.
    engine::Callback<> revivePopup;

    void UpdatePoint(int point);
    void OnMerge() {}
    void OnFail();
    /// Plays the scene again from what was last saved.
    void OnReplay();

private:
    void Awake() override;
    void Start() override;
};
