/*
 * Loads and saves the player's record by running one field list over a storage record, to read in
 * one direction and to write in the other. Loading does not repair what it reads: whoever calls
 * `LoadUserData` also has to call `CheckNullableObject` to be rid of negative counts.
 */
#include "game/player/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

// The whole record lies under this one key; under another key, existing saves would no longer be
// found.
constexpr char kSaveKey[] = "UserData";

/// The one list of stored fields, for both loading and saving.
void ForEachField(auto& data, auto visit) {
    // A new member of `UserData` needs a line here as well. Without one it is neither written nor
    // read, and comes back as its default after a restart.
    visit("userName", data.userName);
    visit("userAge", data.userAge);
    visit("flagID", data.flagID);
    visit("hightScore", data.hightScore);
    visit("currentCoin", data.currentCoin);
    visit("currentObjectThemeID", data.currentObjectThemeID);
    visit("currentBGThemeID", data.currentBGThemeID);
    visit("bombCount", data.bombCount);
    visit("colorfullObjCount", data.colorfullObjCount);
    visit("randomDestroyCount", data.randomDestroyCount);
    visit("isFirstTimeOpen", data.isFirstTimeOpen);
    visit("isRated", data.isRated);
    visit("unlockedPets", data.unlockedPets);
    visit("unlockedObjectTheme", data.unlockedObjectTheme);
    visit("unlockedBGTheme", data.unlockedBGTheme);
    visit("currentLevel", data.currentLevel);
    visit("currentPoint", data.currentPoint);
    visit("ingameTotalCoin", data.ingameTotalCoin);
    visit("canContinue", data.canContinue);
    visit("secondChance", data.secondChance);
    visit("isGameFailed", data.isGameFailed);
}

// A linear search for the exact id; an empty list holds nothing.
bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

// The repaired value is 0, not the member's default: a stored `bombCount` of -3 becomes 0,
// although a new player starts with 1.
void UserData::CheckNullableObject() {
    const auto mend = [](const char* name, int& count) {
        if (count >= 0) return;
        engine::Log::Warning("The saved {} was {}; it is taken as 0", name, count);
        count = 0;
    };
    mend("currentCoin", currentCoin);
    mend("bombCount", bombCount);
    mend("colorfullObjCount", colorfullObjCount);
    mend("randomDestroyCount", randomDestroyCount);
}

bool UserData::HasPet(const std::string& petID) const {
    return Holds(unlockedPets, petID);
}

bool UserData::HasObjectTheme(const std::string& themeID) const {
    return Holds(unlockedObjectTheme, themeID);
}

bool UserData::HasBGTheme(const std::string& themeID) const {
    return Holds(unlockedBGTheme, themeID);
}

UserData GameTool::LoadUserData() {
    const auto record = platform::Store().Load<platform::Record>(kSaveKey);
    // Starts from the defaults, which stand for whatever the record can't supply.
    UserData data;
    ForEachField(data, [&](const char* name, auto& value) { record.Read(name, value); });
    return data;
}

void GameTool::SaveUserData(const UserData& data) {
    // The record is built anew from the full field list at each save, not patched.
    platform::Record record;
    ForEachField(data, [&](const char* name, const auto& value) { record.Write(name, value); });
    platform::Store().Save(kSaveKey, record);
}
