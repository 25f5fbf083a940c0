#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// The box's contents in the save store.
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

}  // namespace SavedBox
