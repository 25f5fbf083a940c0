#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "playtest/Driver.h"

class DropObject;

namespace journeys {

/// Looks over the game after anything is done to it: no count below zero, every object inside the
/// glass and none hanging still in the air, and always something for the player to do (a control
/// to tap, or an object to drop) within a few seconds.
class GameWatch {
public:
    /// Empty while all is well, else what is wrong. `paused`: the app is in the background, where
    /// nothing is expected to move or be playable.
    std::string Check(playtest::Driver& game, bool paused);
    /// A new copy of the game: what was seen before is gone.
    void Forget() { _still.clear(); }

private:
    struct Still {
        engine::Ref<DropObject> object;
        engine::Vec2 at;
        double since;  ///< Game time at which it was first seen unsupported at `at`.
    };

    static std::string CheckCounts();
    std::string CheckBox();
    static std::string CheckPlayable(playtest::Driver& game);

    std::vector<Still> _still;
};

}  // namespace journeys
