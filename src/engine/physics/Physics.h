#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Bit n stands for the nodes of layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
};

/// Questions to the physical world. They see nodes where they are now, also between two steps.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A ray that starts inside a collider hits it there.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);

/// While it is off nothing moves and no contact begins.
void SetSimulating(bool simulating);

}  // namespace Physics
}  // namespace engine
