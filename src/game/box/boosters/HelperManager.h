#pragma once

#include "game/box/boosters/HelperItemUI.h"
#include "game/foundation/Singleton.h"

/// The three booster buttons. Each uses one from the player's stock or, if there is none, offers an
/// ad whose reward is used at once.
class HelperManager : public Velmora::Singleton<HelperManager> {
public:
    int destroyCount = 4;  ///< Objects that one dice removes.
    engine::Ref<HelperItemUI> bombUI;
    engine::Ref<HelperItemUI> colorfullUI;
    engine::Ref<HelperItemUI> randomDestroyUI;

    void GetBomb();
    void GetColorfullObj();
    void GetRandomDestroy();

    /// Shows the stock of all three again, after a change that came another way.
    void ShowStocks();

    // Each adds to the stock and then uses one.
    void AddBomb(int count);
    void AddEgg(int count);
    void AddDice(int count);

private:
    struct Booster;
    static const Booster kBomb, kRainbow, kDice;

    void Start() override;

    void Use(const Booster& booster);
    void Grant(const Booster& booster, int count);
    void ChangeStock(const Booster& booster, int count);
    void ShowStock(const Booster& booster);
};
