#pragma once

/// Game time, in seconds. None passes while the app is paused.
namespace engine::Time {

float DeltaTime();
float UnscaledDeltaTime();
/// Since the engine started.
double Now();
double UnscaledNow();
long FrameCount();

float Scale();
void SetScale(float scale);

/// The engine's own: starts a frame of that length.
void Advance(float seconds);

}  // namespace engine::Time
