#pragma once

#include <string>
#include <vector>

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
    /// Each name as likely.
    static std::string GetRandomName();
    /// That many names from distinct places of the list, in the order drawn; the list itself is left
    /// alone. Throws `std::out_of_range` when more are asked for than there are.
    static std::vector<std::string> GetRandomNames(int nbNames);
};

}  // namespace NameGenerator
