#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/box/boosters/Bomb.h"
#include "game/box/boosters/HelperItemUI.h"
#include "game/box/boosters/HelperManager.h"
#include "game/ingame/IngameTest.h"
#include "scenes/ingame/IngameViews.h"

namespace {

class Boosters : public IngameTest {
protected:
    void SetUp() override { StartGame(); }
    HelperManager& Helper() { return *HelperManager::Instance; }
    bool Holds(const char* kind) {
        const auto held = TheSpawner().GetCurrent();
        return held && held->GetNode().name == kind;
    }
};

TEST_F(Boosters, TheBadgeShowsTheStockOrElseTheAdIcon) {
    HelperItemUI& badge = *Helper().bombUI;
    badge.SetCount(12);
    EXPECT_EQ(badge.counText->GetText(), "x12");
    EXPECT_TRUE(badge.counter->IsActiveSelf());
    EXPECT_FALSE(badge.adsIcon->IsActiveSelf());
    badge.SetCount(0);
    EXPECT_FALSE(badge.counter->IsActiveSelf());
    EXPECT_TRUE(badge.adsIcon->IsActiveSelf());
}

TEST_F(Boosters, EachButtonUsesOneFromTheStock) {
    ASSERT_TRUE(WaitFor("HelperManager.GetBomb"));
    game->Tap("HelperManager.GetBomb");
    EXPECT_EQ(Player().bombCount, 0);
    EXPECT_TRUE(Holds("Bomb"));
    EXPECT_TRUE(Helper().bombUI->adsIcon->IsActiveSelf());

    // A rainbow would throw the held bomb away: nothing happens.
    game->Tap("HelperManager.GetColorfullObj");
    EXPECT_EQ(Player().colorfullObjCount, 1);
    EXPECT_TRUE(Holds("Bomb"));

    // The dice leaves the held bomb alone.
    for (int i = 0; i < 5; ++i) TheSpawner().Place(1 + i % 3, {-2.f + float(i), -2.5f});
    game->Frame();
    game->Tap("HelperManager.GetRandomDestroy");
    game->Wait(0.5);
    EXPECT_EQ(Player().randomDestroyCount, 0);
    EXPECT_EQ(TheSpawner().GetObjects().size(), 1u);
    EXPECT_TRUE(Holds("Bomb"));
}

TEST_F(Boosters, WithAdsOffAnEmptyStockGrantsOneAndUsesIt) {
    GameManager::Instance->isAdsEnable = false;
    Player().colorfullObjCount = 0;
    game->Tap("HelperManager.GetColorfullObj");
    EXPECT_EQ(Player().colorfullObjCount, 0);
    EXPECT_TRUE(Holds("Rainbow"));
}

TEST_F(Boosters, ABoosterStaysInTheStockWhenTheSpawnerWontPlaceIt) {
    const int coins = Player().currentCoin;
    GameController::OnGameOver.Raise();  // the spawner places no booster after the game's end
    Helper().GetBomb();
    Helper().GetColorfullObj();
    EXPECT_EQ(Player().bombCount, 1);
    EXPECT_EQ(Player().colorfullObjCount, 1);
    EXPECT_FALSE(Holds("Bomb"));
    EXPECT_EQ(Player().currentCoin, coins);
}

TEST_F(Boosters, TheDraggedBombTakesTheLandedObjectsAroundItAndNothingFarther) {
    engine::Ref<DropObject> near = TheSpawner().Place(2, {-1.5f, -2.8f});
    engine::Ref<DropObject> far = TheSpawner().Place(2, {1.8f, -2.8f});
    game->Wait(1.5);  // both land
    ASSERT_TRUE(near->isDroped && far->isDroped);
    engine::Node& canvas = *engine::SceneManager::Find<HelperManager>()->GetNode().Parent();
    scenes::AddDraggableBomb(canvas, {{0, 0}, {150, 150}});
    game->Frame();
    Bomb& bomb = *engine::SceneManager::Find<Bomb>();
    bomb.GetNode().SetPosition(near->GetNode().Position());
    const int points = Game().point;
    bomb.OnEndDrag({});
    game->Frame();
    // The objects' colliders sit on children of their nodes.
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_GT(Game().point, points) << "a removed object is paid for";
    game->Wait(1);
    EXPECT_EQ(bomb.GetNode().LocalScale(), engine::Vec2(1)) << "the icon grows back";
}

TEST_F(Boosters, ABoosterInTheHandIsKeptOverAQuitAndGivenBackWhenTheHandLetsItGoUnused) {
    ASSERT_TRUE(WaitFor("HelperManager.GetColorfullObj"));
    game->Tap("HelperManager.GetColorfullObj");
    ASSERT_TRUE(Holds("Rainbow"));
    const int rainbows = Player().colorfullObjCount;

    // Quit and come back to the game: the rainbow is still in the hand, and the stock no fuller.
    Quit();
    StartAt("Game");
    game->Wait(1);
    EXPECT_TRUE(Holds("Rainbow"));
    EXPECT_EQ(Player().colorfullObjCount, rainbows);

    // The reset after the top merge hands a plain object, and the rainbow goes back to the stock.
    TheSpawner().ResetGame();
    game->Wait(3);
    EXPECT_FALSE(Holds("Rainbow"));
    EXPECT_EQ(Player().colorfullObjCount, rainbows + 1);
    EXPECT_EQ(GameTool::LoadUserData().colorfullObjCount, rainbows + 1);

    // So does a game thrown away with a bomb in the hand.
    game->Tap("HelperManager.GetBomb");
    ASSERT_TRUE(Holds("Bomb"));
    const int bombs = Player().bombCount;
    Game().NewGame();
    EXPECT_EQ(GameTool::LoadUserData().bombCount, bombs + 1);
}

}  // namespace
