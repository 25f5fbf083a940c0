#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace bench {

/// The reference for the game's physics: Box2D alone, with the glass's walls and one circle for each
/// object, kept awake, stepped as the engine steps.
class BarePile {
public:
    struct Circle {
        engine::Vec2 position;
        float radius;
    };

    /// `inside` is the inside of the glass.
    BarePile(const engine::Rect& inside, const std::vector<Circle>& circles);
    ~BarePile();

    void Step();

private:
    std::unique_ptr<b2World> _world;
};

}  // namespace bench
