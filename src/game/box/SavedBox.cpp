/*
 * Keeps two separate entries in the save store: the list of objects in the box, and the ID of the
 * booster in the hand. Save and Load must agree on the field names and on the position being a
 * nested record. Discard clears both entries, and on the way ReturnHeld compares the held ID with
 * the catalogue to pick the stock that gets the booster back.
 */
#include "game/box/SavedBox.h"

#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/box/objects/ObjectData.h"
#include "game/player/GameManager.h"
#include "platform/Platform.h"

namespace {

constexpr char kSaveKey[] = "InGameData";
constexpr char kHeldKey[] = "HeldBooster";

}  // namespace

bool SavedBox::Exists() {
    return platform::Store().HasKey(kSaveKey);
}

std::vector<SavedBox::ItemData> SavedBox::Load() {
    std::vector<ItemData> items;
    const auto records = platform::Store().Load<std::vector<platform::Record>>(kSaveKey);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A fresh item for each record, so that a record read halfway leaves nothing behind in the
        // next one.
        ItemData item;
        platform::Record position;
        // The order matters: the nested position has to be read before its x and y.
        const bool read = records[i].Read("ID", item.ID) && records[i].Read("level", item.level) &&
                          records[i].Read("position", position) && position.Read("x", item.position.x) &&
                          position.Read("y", item.position.y);
        // An infinite or NaN coordinate is refused too, since no object could be placed there.
        if (!read || !std::isfinite(item.position.x) || !std::isfinite(item.position.y)) {
            engine::Log::Warning("Saved object {} of the box can't be read; it is left out", i);
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void SavedBox::Save(const std::vector<ItemData>& items) {
    std::vector<platform::Record> records;
    for (const ItemData& item : items) {
        platform::Record position;
        position.Write("x", item.position.x);
        position.Write("y", item.position.y);
        // The reference is used up before the next `emplace_back`, which may move the records.
        platform::Record& record = records.emplace_back();
        record.Write("ID", item.ID);
        record.Write("level", item.level);
        record.Write("position", position);
    }
    platform::Store().Save(kSaveKey, records);
}

void SavedBox::Delete() {
    platform::Store().Delete(kSaveKey);
}

std::string SavedBox::LoadHeld() {
    return platform::Store().Load<std::string>(kHeldKey);
}

void SavedBox::SaveHeld(const std::string& ID) {
    platform::Store().Save(kHeldKey, ID);
}

void SavedBox::ForgetHeld() {
    platform::Store().Delete(kHeldKey);
}

void SavedBox::ReturnHeld() {
    const std::string held = LoadHeld();
    // Empty means that nothing is held. A second call ends here as well, because the first one
    // removes the entry, so one booster is not paid back twice.
    if (held.empty()) return;
    ForgetHeld();
    const ObjectCatalog& catalog = engine::Content<ObjectCatalog>();
    if (!GameManager::Instance) return;
    if (held == catalog.bomb.ID) {
        GameManager::Instance->AddBomb(1);
    } else if (held == catalog.rainbow.ID) {
        GameManager::Instance->AddRainbow(1);
    } else {
        engine::Log::Warning("A held booster {} is unknown; nothing goes back to the stock", held);
    }
}

void SavedBox::Discard() {
    ReturnHeld();
    Delete();
}
