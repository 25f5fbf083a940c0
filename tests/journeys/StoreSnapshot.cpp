/*
 * Copies a fixed list of saved keys into one JSON object, and judges such an object for states
 * that make no sense. The copy leaves out absent keys, so the judge treats a missing field as no
 * evidence and not as an error. It reads just the "UserData" entry and returns the first
 * impossibility it finds.
 */
#include "journeys/StoreSnapshot.h"

#include <algorithm>

#include "platform/Platform.h"

namespace journeys {

namespace {

/// The game's keys of lasting worth; each is also looked for as a preference.
constexpr const char* kKeys[] = {
    "UserData",          "InGameData",
    "FirstTrigger",      "LastHightScore",
    "LastSpin",          "LastClaim",
    "LoginDayOrder",     "FirstDayDate",
    "LastClaimDay",      "NextClaimDay",
    "LastReward",        "DayClaim1",
    "DayClaim2",         "DayClaim3",
    "DayClaim4",         "DayClaim5",
    "DayClaim6",         "DayClaim7",
    "ShopIAPAdsCount",   "LastDay",
    "IsRemoveAds",       "FirstRating",
    "EndHomeTurtorial",  "Tutorial_Home",
    "Tutorial_Gameplay", "Tutorial_DoubleClaim",
    "CountOpenGame",
};

// False only when both fields exist, the list is an array and the choice isn't in it: a list of
// [0, 2] with 1 chosen fails. JSON types count, so the text "2" doesn't match the number 2.
bool Owns(const nlohmann::json& player, const char* list, const char* chosen) {
    if (!player.contains(list) || !player.contains(chosen)) return true;
    const auto& owned = player[list];
    return !owned.is_array() || std::ranges::find(owned, player[chosen]) != owned.end();
}

}  // namespace

nlohmann::json StoreSnapshot() {
    const platform::SaveStore& store = platform::Store();
    nlohmann::json snapshot = nlohmann::json::object();
    for (const std::string key : kKeys) {
        // "LastSpin" is looked for as itself and as "preference:LastSpin"; each one found keeps
        // its own entry.
        for (const std::string& stored : {key, "preference:" + key}) {
            if (store.HasKey(stored)) snapshot[stored] = nlohmann::json::parse(store.Dump(stored));
        }
    }
    return snapshot;
}

std::string ImpossibleIn(const nlohmann::json& snapshot) {
    if (!snapshot.contains("UserData")) return {};
    const nlohmann::json& player = snapshot["UserData"];
    for (const char* count : {"currentCoin", "bombCount", "colorfullObjCount", "randomDestroyCount"}) {
        // The order matters: indexing a const object by an absent key is undefined, and
        // get<double> throws on a value such as text.
        if (player.contains(count) && player[count].is_number() && player[count].get<double>() < 0) {
            return std::string("a negative ") + count;
        }
    }
    if (!Owns(player, "unlockedObjectTheme", "currentObjectThemeID"))
        return "an object theme in use but not owned";
    if (!Owns(player, "unlockedBGTheme", "currentBGThemeID")) return "a background in use but not owned";
    return {};
}

}  // namespace journeys
