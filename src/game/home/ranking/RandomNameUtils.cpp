/*
 * Draws random names from a JSON list, singly or as a set without reuse of an entry.
 */
#include "game/home/ranking/RandomNameUtils.h"

#include <stdexcept>

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Random.h"

namespace NameGenerator {

RandomNameUtils::NamesList RandomNameUtils::NamesList::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/names.json");
    NamesList list;
    list.names = json["names"].Strings(1);
    return list;
}

const RandomNameUtils::NamesList& RandomNameUtils::CurrentNamesList() {
    return engine::Content<NamesList>();
}

std::string RandomNameUtils::GetRandomName() {
    const auto& names = CurrentNamesList().names;
    return names[engine::Random::Range(0, int(names.size()))];
}

// Draws from the caller's stream, which lets `DataContainer` make up players without using the
// game's own random numbers.
std::string RandomNameUtils::GetRandomName(engine::RandomStream& random) {
    const auto& names = CurrentNamesList().names;
    return names[random.Range(0, int(names.size()))];
}

// Each drawn entry is removed from the copy, so with three names the draws pick among 3, then 2,
// then 1. A count of zero or less gives an empty result.
std::vector<std::string> RandomNameUtils::GetRandomNames(int nbNames) {
    std::vector<std::string> left = CurrentNamesList().names;  // a copy: the cached list stays whole
    if (nbNames > int(left.size())) {
        throw std::out_of_range("Asking for more random names than there actually are!");
    }
    std::vector<std::string> drawn;
    for (int i = 0; i < nbNames; ++i) {
        const auto pick = left.begin() + engine::Random::Range(0, int(left.size()));
        // Erasing invalidates `pick`, so the name is copied out first.
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace NameGenerator
