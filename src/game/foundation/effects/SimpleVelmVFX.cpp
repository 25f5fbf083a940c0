/*
 * Hands a coroutine to the engine's scheduler, which recolours a material step by step and finally
 * writes the old colour back. The hit flash is the general one with white as its target.
 */
#include "game/foundation/effects/SimpleVelmVFX.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Velmora {

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it; its
// shared pointer keeps the material alive meanwhile.
engine::Routine Flash(std::shared_ptr<engine::Material> material, engine::Color oldColor,
                      engine::Color targetColor, float blinkIntensity, float blinkDuration) {
    float timer = blinkDuration;
    do {
        timer -= engine::Time::DeltaTime();
        // With an intensity of 10 and a duration of 0.2, 0.1 s left gives 5. A target alpha of 1
        // then ends the flash once less than 0.02 s is left.
        const float k = blinkIntensity * std::clamp(timer / blinkDuration, 0.f, 1.f);
        material->color = targetColor * k;
        // About a frame, counted in whole milliseconds.
        const double wait = std::trunc(engine::Time::DeltaTime() * 1000.0) / 1000.0;
        co_await engine::UnscaledSeconds(wait);
    } while (material->color.a >= 1);
    material->color = oldColor;
}

}  // namespace

void SimpleVelmVFX::PlayGotHitFX(const engine::Object& owner,
                                 std::shared_ptr<engine::Material> targetMaterial, engine::Color oldColor,
                                 float blinkIntensity, float blinkDuration) {
    ChangeMaterial(owner, std::move(targetMaterial), oldColor, {1, 1, 1, 1}, blinkIntensity, blinkDuration);
}

void SimpleVelmVFX::ChangeMaterial(const engine::Object& owner,
                                   std::shared_ptr<engine::Material> targetMaterial, engine::Color oldColor,
                                   engine::Color targetColor, float blinkIntensity, float blinkDuration) {
    engine::Engine::Use<engine::Scheduler>().Start(
        owner, Flash(std::move(targetMaterial), oldColor, targetColor, blinkIntensity, blinkDuration));
}

}  // namespace Velmora
