#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

/// An object theme on sale.
struct ShopObjectData {
    std::string ID;  ///< The object theme's identity.
    std::string themeName;
    int price = 0;
    engine::Sprite sprite;
    bool buyWithAds = false;
};

/// A pack of coins: priced (granted at once, the price is a label) or for a rewarded ad.
struct ShopIAPData {
    std::string ID;
    std::string itemName;
    int value = 0;       ///< Coins granted.
    int chestCount = 0;  ///< Shown only: the record holds no chests.
    engine::Sprite icon;
    float price = 0;
    bool buyWithAds = false;
    bool recommend = false;
    int maxAds = 0;  ///< An ad pack's allowance a day.
};

/// A booster on sale.
struct ShopHelperData {
    enum class Type { Bomb, Egg, Dice };

    std::string ID;
    std::string itemName;
    Type type = Type::Bomb;
    int price = 0;
    int count = 1;
    std::string description;
    engine::Sprite icon;
    int maxCount = 0;
};

/// The shop's offers, from data/shop.json. Reach it with `engine::Content<ShopCatalog>()`.
struct ShopCatalog {
    std::vector<ShopObjectData> objectThemes;
    std::vector<ShopIAPData> coinPacks;
    std::vector<ShopHelperData> boosters;

    static ShopCatalog Load();
};
