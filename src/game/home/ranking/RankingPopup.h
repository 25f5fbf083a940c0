#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/PopupBase.h"
#include "game/home/ranking/RankingItem.h"
#include "game/home/ranking/RankingPlayerItem.h"

/// The leaderboard: ten made-up players around the player's best score and the player's own row,
/// whose name the player edits. When the standing has changed since the last look, the next opening
/// scrolls to the player's row.
class RankingPopup : public PopupBase {
public:
    int userCount = 10;
    int scoreRange = 100;
    engine::Template<RankingItem> itemPrefab;
    engine::Ref<RankingPlayerItem> playerItem;
    engine::Ref<engine::RectTransform> contentHolder;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::InputField> nameInput;
    std::vector<engine::Ref<RankingItem>> allItems;
    bool activeAnim = false;  ///< The next opening scrolls to the player.
    engine::RoutineHandle c_animRanking;
    engine::RoutineHandle c_readAhead;
    float speed = 2;  ///< Of the scroll, in its progress a second.

    void OpenPopup() override;
    void ClosePopup() override;
    /// Stores the name as typed.
    void ChangeUsername(const std::string& userName);
    bool HasRankChanged() const;
    void Init();
    engine::Routine DelayInit();
    engine::Routine RankChangeAnim();
    engine::Routine ReadFlagsAhead();

private:
    void Awake() override;
};
