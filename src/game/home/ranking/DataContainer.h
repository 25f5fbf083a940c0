#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/Singleton.h"

struct AllFlagData;

/// Keeps, for the run, the leaderboard of made-up players drawn around the player's best score, and
/// whether a game was started from the home screen. It survives scene changes; nothing is saved.
class DataContainer : public Velmora::Singleton<DataContainer> {
public:
    /// One generated player.
    struct PlayerInfor {
        std::string playerID;  ///< The index of its drawing.
        std::string flagID;
        std::string playerName;
        int score = 0;
        int rank = 0;
    };

    bool isPlayed = false;                 ///< A game was started from home during this run.
    const AllFlagData* allFlag = nullptr;  ///< Null takes the shipped list.
    int rankRange = 10000;                 ///< The top entry's rank before the score moves it.
    int userCount = 10;                    ///< Generated players.
    int scoreRange = 100;                  ///< Width of each generated player's score band.
    int minRank = 6868;                    ///< The rank of the list's first entry; every build replaces it.
    std::vector<PlayerInfor> allUsers;     ///< From the best score down, after a build.
    int lastPlayerRank = 0;                ///< The player's rank at the last build.

    /// Draws `count` players in bands of `rangePoint` around `playerScore` and ranks them.
    void CreateRandomList(int count, int playerScore, int rangePoint);
    /// `minRank` plus the number of generated players who score at least `score`.
    int RankInList(int score) const;
    /// Ranks the generated players as if the player, with that score, stood among them.
    void SetRank(int playerScore);
    const std::vector<PlayerInfor>& GetAllUserInfors() const { return allUsers; }
    int GetPlayerIndex(int score) const { return RankInList(score) - minRank; }
    bool IsRankPlayerChanged(int score) const { return lastPlayerRank != RankInList(score); }

protected:
    void Awake() override;

private:
    /// The made-up players are decoration: they draw from a stream of their own, so that they never
    /// change a game. It starts from the clock, so that each run meets other players.
    engine::RandomStream _random;
};
