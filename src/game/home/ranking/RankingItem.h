#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct AllFlagData;

/// One row of the leaderboard: rank, flag, name and score. Names are shown as they are, never as markup.
class RankingItem : public engine::Component {
public:
    engine::Ref<engine::Node>
        _content;  ///< What the row shows; the player's row lifts it out while it scrolls.
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::Image> _flag;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _scoreText;
    const AllFlagData* _allFlag = nullptr;  ///< Null takes the shipped list.

    void Init(const std::string& playerName, const std::string& flagID, int rank, int score);
};
