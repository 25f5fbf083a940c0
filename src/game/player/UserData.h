#pragma once

#include <string>
#include <vector>

/// All that the game remembers of the player. It is stored field by field under these very names, so
/// they can't be changed, their spelling included. A copy copies every field.
struct UserData {
    std::string userName = "Player";
    int userAge = 10;
    std::string flagID = "1";
    int hightScore = 0;
    int currentCoin = 0;
    std::string currentObjectThemeID = "1";
    std::string currentBGThemeID = "1";
    int bombCount = 1;
    int colorfullObjCount = 1;   ///< Rainbows.
    int randomDestroyCount = 1;  ///< Dice.
    bool isFirstTimeOpen = true;
    bool isRated = false;
    std::vector<std::string> unlockedPets;
    std::vector<std::string> unlockedObjectTheme{"1"};
    std::vector<std::string> unlockedBGTheme{"1"};

    // The game in progress.
    int currentLevel = 1;
    int currentPoint = 0;
    int ingameTotalCoin = 0;   ///< Earned, and not yet in the wallet.
    bool canContinue = true;   ///< The continue for an ad is still open.
    bool secondChance = true;  ///< The revive is still open.
    bool isGameFailed = false;

    /// Repairs a loaded record. A list stored as null, or not at all, has already been read as its
    /// default (no pets, themes "1"), and a list that exists, even empty, is kept. What is left to mend
    /// here is a wallet or booster count below zero, which the game never stores.
    void CheckNullableObject();

    bool HasPet(const std::string& petID) const;
    bool HasObjectTheme(const std::string& themeID) const;
    bool HasBGTheme(const std::string& themeID) const;

    bool operator==(const UserData&) const = default;
};

namespace GameTool {

/// The stored record; a field that is missing or damaged has its default.
UserData LoadUserData();
void SaveUserData(const UserData& data);

}  // namespace GameTool
