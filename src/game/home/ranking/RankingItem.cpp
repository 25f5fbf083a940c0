/*
 * Fills a board row from the values given, skipping a widget that is unset and looking the flag's
 * sprite up by its ID.
 */
#include "game/home/ranking/RankingItem.h"

#include "game/home/flags/AllFlagData.h"

void RankingItem::Init(const std::string& playerName, const std::string& flagID, int rank, int score) {
    if (_nameText) _nameText->SetText(playerName);
    if (_rankText) _rankText->SetText(std::to_string(rank));
    if (_scoreText) _scoreText->SetText(std::to_string(score));
    if (_flag) _flag->sprite = AllFlagData::OrShipped(_allFlag).GetFlagSprite(flagID);
}
