#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Velmora {

/// Flashes a material, such as that of a hit character. The flash returns at once and runs on over
/// the next frames, until `owner` is gone or it has ended with the old colour.
class SimpleVelmVFX {
public:
    /// Towards white and back.
    static void PlayGotHitFX(const engine::Object& owner, std::shared_ptr<engine::Material> targetMaterial,
                             engine::Color oldColor, float blinkIntensity, float blinkDuration);
    /// The colour becomes `targetColor` times a factor that falls from `blinkIntensity` over
    /// `blinkDuration`; the flash lasts while its alpha stays at 1 or more, at least one frame.
    static void ChangeMaterial(const engine::Object& owner, std::shared_ptr<engine::Material> targetMaterial,
                               engine::Color oldColor, engine::Color targetColor, float blinkIntensity,
                               float blinkDuration);
};

}  // namespace Velmora
