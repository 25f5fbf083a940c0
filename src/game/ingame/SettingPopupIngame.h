#pragma once

#include "game/popups/SettingPopup.h"

namespace engine {
class SceneTransition;
}

/// The pause popup: the settings with two more ways out, a new game and home.
class SettingPopupIngame : public SettingPopup {
public:
    engine::Ref<engine::SceneTransition> sceneTransition;  ///< Its scene is the home scene; may be empty.
    engine::Ref<engine::Node> buttonHolder;                ///< Replay and Home.

    /// Throws the game in progress away and starts a fresh one.
    void Replay();
    /// Keeps the game, so that the home screen offers to go on with it.
    void ReturnHome();

protected:
    void SetUp() override;

private:
    bool _leaving = false;
};
