#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace NameGenerator {

/// Draws made-up nicknames for the generated players of the leaderboard, from data/names.json.
class RandomNameUtils {
public:
    struct NamesList {
        std::vector<std::string> names;

        static NamesList Load();
    };

    /// Loaded on first use and kept for the run.
    static const NamesList& CurrentNamesList();
    /// Each name as likely, from the game's stream or from the one given.
    static std::string GetRandomName();
    static std::string GetRandomName(engine::RandomStream& random);
    /// That many names from distinct places of the list, in the order drawn; the list itself is left
    /// alone. Throws `std::out_of_range` when more are asked for than there are.
    static std::vector<std::string> GetRandomNames(int nbNames);
};

}  // namespace NameGenerator
