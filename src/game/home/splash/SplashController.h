#pragma once

#include "engine/core/SceneManager.h"
#include "game/ads/GDPRScript.h"

/// Runs the start-up behind the splash: starts the consent step, installs the player's record, loads
/// the home screen in the background and lets it in once consent is settled and the bar is full.
class SplashController : public engine::Component {
public:
    engine::Ref<Game::GDPRScript> _gdprScript;  ///< Absent takes the one on the services.

    engine::Routine InitializeScene();

private:
    void Awake() override;
    bool ConsentDone() const;
};
