#include "game/home/ranking/DataContainer.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/WallClock.h"
#include "game/home/flags/AllFlagData.h"
#include "game/home/ranking/RandomNameUtils.h"
#include "game/player/GameManager.h"

namespace {

/// A score band's end, kept between 0 and the largest score, so that a best score near the limit
/// does not wrap around.
int BandEnd(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

bool HigherScore(const DataContainer::PlayerInfor& a, const DataContainer::PlayerInfor& b) {
    return a.score > b.score;
}

}  // namespace

void DataContainer::Awake() {
    Singleton::Awake();
    if (Instance != this) return;  // a second container goes with its node
    _random = engine::RandomStream(std::uint64_t(engine::WallClock::Now().ToUnix()));
    const int best = GameManager::Instance ? GameManager::Instance->userData.hightScore : 0;
    CreateRandomList(userCount, best, scoreRange);
}

void DataContainer::CreateRandomList(int count, int playerScore, int rangePoint) {
    const int r = _random.Range(-300, 300);
    minRank = std::max(count / 2 + 1000, rankRange - playerScore / 10 + r);
    allUsers.clear();

    const std::int64_t k = std::int64_t(count) * 8 / -10;
    const AllFlagData& flags = AllFlagData::OrShipped(allFlag);
    for (int i = 0; i < count; ++i) {
        PlayerInfor player;
        player.playerID = std::to_string(i);
        player.flagID = flags.GetRandomFlag(_random).ID;
        const int low = BandEnd(playerScore + std::int64_t(rangePoint) * (k + i + 1));
        const int high = BandEnd(playerScore + std::int64_t(rangePoint) * (k + i + 2) + 1);
        player.score = _random.Range(low, high);  // the top is excluded; an empty band gives low
        player.playerName = NameGenerator::RandomNameUtils::GetRandomName(_random);
        allUsers.push_back(std::move(player));
    }
    std::stable_sort(allUsers.begin(), allUsers.end(), HigherScore);
    lastPlayerRank = RankInList(playerScore);
    SetRank(playerScore);
}

int DataContainer::RankInList(int score) const {
    for (int i = 0; i < int(allUsers.size()); ++i) {
        if (allUsers[i].score < score) return minRank + i;
    }
    return minRank + int(allUsers.size());
}

void DataContainer::SetRank(int playerScore) {
    // The player comes after every generated player with an equal score, so the player's place is
    // the number of those who score at least as much.
    const int place =
        int(std::count_if(allUsers.begin(), allUsers.end(),
                          [playerScore](const PlayerInfor& user) { return user.score >= playerScore; }));
    for (int i = 0; i < int(allUsers.size()); ++i) allUsers[i].rank = minRank + (i < place ? i : i + 1);
}
