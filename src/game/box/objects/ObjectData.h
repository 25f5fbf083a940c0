#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

enum class MergeFXColor { BLACK, WHITE, RED, BLUE, YELLOW, GREEN, ORANGE, PINK, PURPLE, BROWN, GRAY, CYAN };

/// The members' names as the data files spell them, in order.
const std::vector<std::string>& MergeFXColorNames();

/// One level of one object theme, or the preset of a booster object.
struct ObjectData {
    std::string ID;  ///< Objects merge exactly when these are equal.
    int level = 0;   ///< 0 for the presets.
    int point = 0;
    engine::Sprite sprite;
    float objectScale = 1;  ///< Presets only; levels are sized by `ScaleData`.
    float mass = 1;
    std::string skinID;
    MergeFXColor color = MergeFXColor::WHITE;  ///< Of the burst that makes this level.
    const ObjectData* nextData = nullptr;      ///< The highest level points at itself; a preset has none.
};

struct ObjectThemeData {
    static constexpr int kLevels = 11;

    std::string themeID;
    std::vector<ObjectData> allData;

    const ObjectData& Level(int level) const { return allData.at(level - 1); }
};

/// Everything that can lie in the box, from data/objects.json. Reach it with
/// `engine::Content<ObjectCatalog>()`.
struct ObjectCatalog {
    std::vector<ObjectThemeData> themes;
    ObjectData bomb;
    ObjectData rainbow;

    static ObjectCatalog Load();

    /// The first theme of that identity, or null.
    static const ObjectThemeData* FindTheme(const std::string& ID);
    /// The player's choice, or the default theme if the record names one that doesn't exist.
    static const ObjectThemeData& SelectedTheme();

private:
    static const ObjectThemeData* FindThemeIn(const ObjectCatalog& catalog, const std::string& ID);
};
