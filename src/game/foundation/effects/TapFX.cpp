/*
 * Replays one particle system at each primary press, converting the screen position to the world
 * through the main camera; without that camera nothing plays.
 */
#include "game/foundation/effects/TapFX.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

void TapFX::Update() {
    if (!engine::Input::PointerDown(engine::PointerButton::Primary)) return;
    if (const auto camera = engine::Camera::Main())
        PlayFX(camera->ScreenToWorld(engine::Input::PointerPosition()));
}

void TapFX::PlayFX(engine::Vec2 position) {
    tapFX->Stop();
    tapFX->GetNode().SetPosition(position);
    tapFX->Play();
}
