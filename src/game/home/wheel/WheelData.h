#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

/// The prize wheel's slots and the eases a spin may follow, from data/wheel.json. Reach it with
/// `engine::Content<WheelData>()`.
struct WheelData {
    enum class Type { COIN, BOMB, RAINBOW, DICE };

    struct Slot {
        Type type = Type::COIN;
        int count = 0;
        float rate = 0.1f;
        engine::Sprite icon;
    };

    std::vector<Slot> slots;  ///< In wheel order, clockwise from the top.
    std::vector<engine::Ease> curves;

    static WheelData Load();
};
