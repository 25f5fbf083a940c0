#pragma once

#include "game/foundation/Singleton.h"

/// The game in progress: its points, coins and highest level, and the events through which the parts
/// of the game screen talk. It must wake after the spawner and before the HUD.
class GameController : public Velmora::Singleton<GameController> {
public:
    static inline engine::Event<int> OnGetPoint;     ///< The points to add.
    static inline engine::Event<int> OnUnlockLevel;  ///< An object of that level has appeared.
    static inline engine::Event<> OnMerge;
    static inline engine::Event<> OnFail;  ///< The line stayed blocked; a revive may follow.
    static inline engine::Event<> OnRevive;
    static inline engine::Event<> OnGameOver;

    int point = 0;
    int totalCoin = 0;  ///< Earned in this game and not yet paid into the wallet.
    int currentLevel = 1;
    bool isGameOver = false;  ///< Set by the fail line; a revive clears it. Nothing scores meanwhile.
    bool canContinue = true;

    /// Points and coins stop at the largest count rather than run over. From the fail until a revive
    /// they stand still, so that the results, the best score, the wallet and the share card agree.
    void UpdatePoint(int numPoint);
    void UpdateLevel(int level);
    void CollectCoint(int coin);

    void LoadGame();
    /// The record's fields of the game in progress and the box, now.
    void SaveGame();
    /// Saves the game at the end of this frame, once the frame's merges and removals are done, so
    /// that what a merge, a blast or a booster pays is saved with the box that it leaves behind.
    void SaveSoon();
    void ContinueLevel();
    void OnBackHome();
    void ResetLevel();
    /// Throws the game away. Nothing in this scene saves it again.
    void NewGame();
    bool IsThrownAway() const { return _thrownAway; }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    /// The record's fields of the game in progress, from those here.
    void SaveProgress(int level) const;
    static void Discard();
    engine::Routine SaveAtFrameEnd();

    bool _thrownAway = false;
    engine::RoutineHandle _saveSoon;
};
