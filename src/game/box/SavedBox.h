#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// The box's contents in the save store ("InGameData"), and the booster in the player's hand
/// ("HeldBooster"), whose stock was spent when it was taken.
namespace SavedBox {

struct ItemData {
    std::string ID;
    int level = 0;
    engine::Vec2 position{0};
};

bool Exists();
/// Entries that can't be read are logged and left out.
std::vector<ItemData> Load();
void Save(const std::vector<ItemData>& items);
void Delete();

/// The ID of the booster held, or empty.
std::string LoadHeld();
void SaveHeld(const std::string& ID);
/// The held booster has left the hand for the box.
void ForgetHeld();
/// The held booster goes back to the player's stock, in the frame in which the hand lets it go.
void ReturnHeld();
/// The game in progress is thrown away; a booster held in it goes back to the stock.
void Discard();

}  // namespace SavedBox
