/*
 * Builds the catalogue of themes, levels and booster presets from JSON and looks themes up by ID.
 * `Load` reads each theme's levels, links them into a chain through `nextData` and insists on the
 * default theme, which `SelectedTheme` relies on as its fallback.
 */
#include "game/box/objects/ObjectData.h"

#include "engine/core/Content.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Log.h"
#include "game/player/GameManager.h"

namespace {

constexpr char kDefaultTheme[] = "1";

/// A level's or a preset's own fields. Its picture and its skin are named after its identity.
ObjectData ReadObject(const engine::JsonValue& json) {
    ObjectData data;
    data.ID = json["ID"].String();
    data.sprite = engine::Sprite("objects/" + data.ID);
    data.skinID = json.Has("skinID") ? json["skinID"].String() : data.ID;
    data.color = MergeFXColor(json["color"].OneOf(MergeFXColorNames()));
    // An absent field keeps the struct's default: 0 points, a mass of 1, a scale of 1.
    if (json.Has("point")) data.point = json["point"].Int(0);
    if (json.Has("mass")) data.mass = json["mass"].Float();
    if (json.Has("objectScale")) data.objectScale = json["objectScale"].Float();
    return data;
}

}  // namespace

// Must keep the order of `MergeFXColor`, since `ReadObject` casts a match in this list straight to
// the enum: "RED" stands at index 2, as `RED` does.
const std::vector<std::string>& MergeFXColorNames() {
    static const std::vector<std::string> names{"BLACK",  "WHITE", "RED",    "BLUE",  "YELLOW", "GREEN",
                                                "ORANGE", "PINK",  "PURPLE", "BROWN", "GRAY",   "CYAN"};
    return names;
}

ObjectCatalog ObjectCatalog::Load() {
    const auto json = engine::JsonValue::LoadAsset("data/objects.json");
    const auto masses = json["masses"].Items(ObjectThemeData::kLevels);

    ObjectCatalog catalog;
    for (const auto& themeJson : json["themes"].Items(1)) {
        ObjectThemeData& theme = catalog.themes.emplace_back();
        theme.themeID = themeJson["themeID"].String();
        const auto levels = themeJson["levels"].Items(ObjectThemeData::kLevels);
        if (levels.size() != ObjectThemeData::kLevels) themeJson["levels"].Fail("a theme has 11 levels");
        for (int i = 0; i < ObjectThemeData::kLevels; ++i) {
            ObjectData data = ReadObject(levels[i]);
            data.level = i + 1;
            // The shared masses go by level, so a theme only states a mass where it differs.
            if (!levels[i].Has("mass")) data.mass = masses[i].Float();
            theme.allData.push_back(std::move(data));
        }
    }
    // Only now that no vector grows any more can the levels point at each other.
    for (ObjectThemeData& theme : catalog.themes) {
        for (int i = 0; i < ObjectThemeData::kLevels; ++i) {
            // Index 9 links to 10, and 10 to itself, which `DropObject::OnMerge` takes as the end
            // of the chain.
            theme.allData[i].nextData = &theme.allData[std::min(i + 1, ObjectThemeData::kLevels - 1)];
        }
    }
    if (!FindThemeIn(catalog, kDefaultTheme)) json["themes"].Fail("the default theme \"1\" is missing");
    catalog.bomb = ReadObject(json["bomb"]);
    catalog.rainbow = ReadObject(json["rainbow"]);
    // The links point into the vectors' storage, which survives a move; a copied catalogue would
    // still point into the old one.
    return catalog;
}

// Takes the catalogue as a parameter so that `Load` can search the one it is still building.
const ObjectThemeData* ObjectCatalog::FindThemeIn(const ObjectCatalog& catalog, const std::string& ID) {
    for (const ObjectThemeData& theme : catalog.themes) {
        if (theme.themeID == ID) return &theme;
    }
    return nullptr;
}

const ObjectThemeData* ObjectCatalog::FindTheme(const std::string& ID) {
    return FindThemeIn(engine::Content<ObjectCatalog>(), ID);
}

const ObjectThemeData& ObjectCatalog::SelectedTheme() {
    const std::string wanted = GameManager::Instance ? GameManager::Instance->userData.currentObjectThemeID
                                                     : std::string(kDefaultTheme);
    if (const ObjectThemeData* theme = FindTheme(wanted)) return *theme;
    engine::Log::Warning("There is no object theme {}; playing theme {}", wanted, kDefaultTheme);
    // Can't be null, because `Load` fails without this theme.
    return *FindTheme(kDefaultTheme);
}
