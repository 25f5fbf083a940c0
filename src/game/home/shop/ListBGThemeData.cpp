/*
 * Reads the background themes into a list in file order and finds them by a linear search on their
 * ID, with theme "1" as the fallback.
 */
#include "game/home/shop/ListBGThemeData.h"

#include "engine/core/JsonValue.h"

ListBGThemeData ListBGThemeData::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/backgrounds.json");
    ListBGThemeData list;
    for (const auto& item : json["themes"].Items(1)) {
        ShopBGThemeData data;
        data.ID = item["ID"].String();
        data.themeName = item["themeName"].String();
        data.price = item["price"].Int(0);
        data.theme = engine::Sprite(item["theme"].String());
        data.thumb = engine::Sprite(item["thumb"].String());
        data.buyWithAds = item["buyWithAds"].Bool();
        list.allThemes.push_back(std::move(data));
    }
    if (!list.GetTheme(kDefaultTheme)) json["themes"].Fail("the theme \"1\" is missing");
    return list;
}

const ShopBGThemeData* ListBGThemeData::GetTheme(const std::string& ID) const {
    for (const ShopBGThemeData& theme : allThemes) {
        if (theme.ID == ID) return &theme;
    }
    return nullptr;
}

const ShopBGThemeData& ListBGThemeData::GetThemeOrDefault(const std::string& ID) const {
    const ShopBGThemeData* theme = GetTheme(ID);
    // The fallback is dereferenced unchecked, on the strength of the check in Load; a list filled
    // in another way must hold theme "1" too.
    return theme ? *theme : *GetTheme(kDefaultTheme);
}
