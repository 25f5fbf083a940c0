#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

/// The coin wallet of the home screen: the player's coins, which pulse when they change, and the
/// burst of coins that brings a reward into it. The reward is paid into the record at once, in the
/// frame that grants it, so that a kill can never lose it; the wallet's text then counts it up as
/// each coin lands its share, and a last step shows what the shares leave over. The coins are pooled.
class CoinAnim : public Velmora::Singleton<CoinAnim> {
public:
    engine::Callback<> OnAnimationComplete;  ///< Not used: each payment carries its own.
    engine::Template<engine::Node> animatedCoinPrefab;
    engine::Ref<engine::Node> coinTarget;  ///< The wallet's icon.
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> addText;  ///< "+" and the reward; clear at rest.
    int maxCoins = 20;
    std::deque<engine::Ref<engine::Node>> coinsQueue;  ///< Idle coins, oldest first.
    engine::Ref<engine::Node> coinHolder;
    float minAnimDuration = 0.5f, maxAnimDuration = 1;  ///< A draw between them is made and not used.
    engine::Ease easeType = engine::Ease::InQuad;
    float spread = 1;                               ///< Largest scatter on each axis, in world units.
    float speed = 1;                                ///< Multiplies every duration and wait.
    engine::Ref<engine::PopupOpener> adsCoinPopup;  ///< The not-enough-coins popup.
    float textScale = 1.2f;
    float duration = 0.25f;
    int lastCoin = 0;

    /// Pays `addCoin` now, and shows it with `amount` coins flying from a world position. Returns at once.
    void AddCoins(engine::Vec2 collectedCoinPosition, int amount, double addCoin,
                  engine::Callback<> onComplete);
    /// Pays at once and shows the "+".
    void AddCoinNoAnim(int coin);
    void UpdateCoin();
    void ShowAdsCoinPopup();
    void UpdateAddText(int addCoin);
    void PrepareCoins();
    engine::Ref<engine::Node> SpawnNew();

    /// Through the wallet if there is one, else straight into the record.
    static void Pay(engine::Vec2 from, int flyingCoins, int coins);

    /// What the wallet's text has yet to show of one reward, which the record holds already.
    struct Payment {
        long long unshown = 0;
    };
    /// Shows every reward in flight at once; the coins still flying then add nothing to the text.
    void SettleAll();
    /// The coins that the text shows: the record's, less what is still flying.
    long long ShownCoins() const;

    engine::Routine Animate(engine::Vec2 collectedCoinPosition, int amount, std::shared_ptr<Payment> payment,
                            double addCoin, engine::Callback<> onComplete);
    engine::Routine Anim(std::vector<engine::Ref<engine::Node>> coins, std::shared_ptr<Payment> payment,
                         double addCoin, engine::Callback<> onComplete);

private:
    void Awake() override;
    void Land(const engine::Ref<engine::Node>& coin, const std::shared_ptr<Payment>& payment, int share);
    void Show(const std::shared_ptr<Payment>& payment, long long coins);

    std::vector<std::shared_ptr<Payment>> _inFlight;
    engine::RandomStream _scatter;  ///< Decoration draws apart from the game's stream.
};
