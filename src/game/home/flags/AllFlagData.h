#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

/// The flags that players show beside their names, from data/flags.json, in display order. Reach it
/// with `engine::Content<AllFlagData>()`.
struct AllFlagData {
    struct Flag {
        std::string ID;  ///< Stored in records as `flagID`.
        engine::Sprite flag;
    };

    std::vector<Flag> allFlags;

    static AllFlagData Load();
    /// The list a component was given, or the shipped one when it was given none.
    static const AllFlagData& OrShipped(const AllFlagData* chosen);

    /// Each as likely, from the game's stream or from the one given.
    const Flag& GetRandomFlag() const;
    const Flag& GetRandomFlag(engine::RandomStream& random) const;
    /// The picture of the first flag of that identity, or no picture.
    engine::Sprite GetFlagSprite(const std::string& ID) const;
};
