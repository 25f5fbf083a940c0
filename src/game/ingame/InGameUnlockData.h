#pragma once

/// The reward for reaching one level in a game.
struct InGameUnlockData {
    int level = 0;
    int coin = 0;
    int chest = 0;  ///< Counted, never paid.
};
