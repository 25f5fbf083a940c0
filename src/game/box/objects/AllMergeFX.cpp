#include "game/box/objects/AllMergeFX.h"

namespace {

/// Long enough for every burst to have faded.
constexpr double kEffectLife = 2;

}  // namespace

void PlayEffect(const EffectTemplate& effect, engine::Vec2 position, float scale) {
    if (!effect) return;
    engine::Node& copy = engine::Instantiate(effect, position);
    copy.SetLocalScale(copy.LocalScale() * scale);
    copy.Destroy(kEffectLife);
}
