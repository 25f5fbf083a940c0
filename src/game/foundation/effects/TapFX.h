#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/foundation/Singleton.h"

/// A small burst wherever the player presses, over the UI and the game alike.
class TapFX : public Velmora::Singleton<TapFX> {
public:
    engine::Ref<engine::ParticleSystem> tapFX;

    /// Starts the burst again at that world position.
    void PlayFX(engine::Vec2 position);

private:
    void Update() override;
};
