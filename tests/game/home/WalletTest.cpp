/*
 * Checks that a payment reaches the player's record in full and only once, while the flying coins
 * merely count up the number on screen. Tests pay through AddCoins and then look at the record at
 * once, after landing, on a pause and when the scene ends.
 */
#include "game/home/HomeFixture.h"
#include "game/home/wallet/CoinAnim.h"

namespace {

class Wallet : public HomeTest {
protected:
    CoinAnim& Anim() { return The<CoinAnim>(); }
    // Starting six units below the wallet gives the coins some way to fly, so that the number on
    // screen can be caught lagging behind the record.
    engine::Vec2 From() { return Anim().GetNode().Position() + engine::Vec2(0, -6); }
};

struct Payment {
    int flying;
    int coins;
    int poolSize;
};

TEST_F(Wallet, EveryRewardIsPaidAtOnceAndCountedUpByItsFlyingCoins) {
    // Includes amounts that don't divide evenly (105 by 10), fewer coins than flying pieces (7 for
    // 10), and a pool cut down to 6 pieces when 10 should fly.
    const Payment payments[] = {{10, 100, 20}, {10, 105, 20}, {10, 210, 20},
                                {10, 7, 20},   {5, 50, 20},   {10, 100, 6}};
    StartHome();
    for (const Payment& payment : payments) {
        SCOPED_TRACE(payment.coins);
        CoinAnim& wallet = Anim();
        while (int(wallet.coinsQueue.size()) > payment.poolSize) wallet.coinsQueue.pop_back();
        // The balance grows from case to case, so each is measured against its own start.
        const int before = Coins();
        wallet.AddCoins(From(), payment.flying, payment.coins, {});
        EXPECT_EQ(Coins(), before + payment.coins) << "the record holds the reward in the frame it is given";
        game->Wait(0.5);
        EXPECT_LT(std::stoi(wallet.coinText->GetText()), Coins()) << "no coin has landed yet";
        game->Wait(2.5);
        EXPECT_EQ(Coins(), before + payment.coins);
        EXPECT_EQ(wallet.coinText->GetText(), std::to_string(Coins()));
        EXPECT_EQ(wallet.addText->GetText(), "+" + std::to_string(payment.coins));
    }
}

TEST_F(Wallet, TwoPaymentsAtOnceBothArrive) {
    StartHome();
    const int before = Coins();
    Anim().AddCoins(From(), 10, 100, {});
    Anim().AddCoins(From(), 10, 55, {});
    game->Wait(4);
    EXPECT_EQ(Coins(), before + 155);
}

TEST_F(Wallet, CoinsInFlightArePaidAtOnceWhenTheAppPausesAndNeverTwice) {
    StartHome();
    const int before = Coins();
    Anim().AddCoins(From(), 10, 100, {});
    game->Wait(1.2);
    game->App().SetInBackground(true);
    game->Frame();
    EXPECT_EQ(Coins(), before + 100);
    // The stored record must hold the reward too, as the app may not come back from a pause.
    EXPECT_EQ(GameTool::LoadUserData().currentCoin, before + 100);
    game->App().SetInBackground(false);
    game->Wait(3);
    // The rest of the flight goes on after the pause and must not pay again.
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(Wallet, CoinsInFlightArePaidWhenTheSceneEnds) {
    StartHome();
    const int before = Coins();
    Anim().AddCoins(From(), 10, 300, {});
    game->Wait(0.3);
    // Loading home anew ends the scene, and its wallet, 0.3 seconds into the flight.
    engine::SceneManager::LoadScene("Home");
    game->Wait(0.2);
    EXPECT_EQ(Coins(), before + 300);
    game->Wait(3);
    EXPECT_EQ(Coins(), before + 300);
}

TEST_F(Wallet, APurchaseThatTheCoinsDontCoverOpensTheNotEnoughPopup) {
    StartHome();
    // Spends one coin more than the player has, the smallest amount that must be refused.
    GameManager::Instance->AddCoin(-Coins() - 1);
    game->Wait(kPopupTween);
    ASSERT_TRUE(Shows("PopupCoinAds.ClosePopup"));
    Press("PopupCoinAds.ClosePopup");
    EXPECT_FALSE(Shows("PopupCoinAds.ClosePopup"));
}

}  // namespace
