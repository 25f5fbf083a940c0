#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/foundation/PopupBase.h"
#include "game/home/flags/FlagItem.h"

/// The home popup in which the player picks the flag shown beside the name on the leaderboard.
/// Its grid is built once, when the popup's component wakes, and follows every change of the flag.
class FlagPopup : public PopupBase {
public:
    const AllFlagData* allFlags = nullptr;  ///< Null takes the shipped list.
    engine::Template<FlagItem> itemPrefab;  ///< One cell.
    engine::Ref<engine::RectTransform> contentHolder;
    engine::Ref<engine::Image> flagIcon;  ///< The current flag.
    std::vector<engine::Ref<FlagItem>> listItems;

    void Init();
    void UpdateItem();

private:
    void Awake() override;
};
