#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// A background theme of the home and game screens.
struct ShopBGThemeData {
    std::string ID;  ///< Theme "1" is every player's from the start.
    std::string themeName;
    int price = 0;
    engine::Sprite theme;  ///< The background.
    engine::Sprite thumb;  ///< Its small framed copy, for the shop's rows.
    bool buyWithAds = false;
};

/// All background themes, from data/backgrounds.json, in the shop's order. Reach it with
/// `engine::Content<ListBGThemeData>()`.
struct ListBGThemeData {
    static constexpr char kDefaultTheme[] = "1";

    std::vector<ShopBGThemeData> allThemes;

    static ListBGThemeData Load();

    /// The first theme of that identity, or null.
    const ShopBGThemeData* GetTheme(const std::string& ID) const;
    /// That theme, or theme "1" for an identity that no theme has.
    const ShopBGThemeData& GetThemeOrDefault(const std::string& ID) const;
};
