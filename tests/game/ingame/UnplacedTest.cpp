/*
 * Tries two pieces that the tests themselves add to the running game's canvas: a popup that grants
 * boosters for a rewarded ad, and an animation that flies a reward to an icon. Each is given time
 * to run and then judged by what it leaves behind: a changed count, a closed popup or a node
 * without children.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/box/boosters/HelperManager.h"
#include "game/ingame/AdsGetHelper.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/ItemRewardAnim.h"
#include "scenes/ingame/IngameViews.h"
#include "scenes/kit/Popups.h"

namespace {

class Unplaced : public IngameTest {
protected:
    void SetUp() override { StartGame(); }
    engine::Node& Canvas() { return *engine::SceneManager::Find<HelperManager>()->GetNode().Parent(); }
};

TEST_F(Unplaced, TheBoosterAdPopupGrantsItsCountAndUsesOne) {
    GameManager::Instance->isAdsEnable = false;  // a rewarded request pays at once
    scenes::Action open = scenes::Opens(Canvas(), "AdsGetHelper", scenes::AdsGetHelperTemplate());
    open.run();
    game->Wait(0.5);
    The<AdsGetHelper>().count = 3;
    const int dice = Player().randomDestroyCount;
    game->Tap("AdsGetHelper.GetDice");
    // From 5 dice this makes 5 + 3 - 1 = 7: the grant, less the one used at once.
    EXPECT_EQ(Player().randomDestroyCount, dice + 3 - 1);
    game->Wait(0.5);
    EXPECT_FALSE(engine::SceneManager::Find<AdsGetHelper>()) << "it closes";
}

TEST_F(Unplaced, AFlyingRewardReachesItsIconAndVanishes) {
    engine::Node& target = scenes::AddRect(Canvas(), "Inventory", {{300, 600}, {100, 100}});
    scenes::AddItemRewardAnim(Canvas(), target, target);
    game->Frame();
    ItemRewardAnim& anim = *ItemRewardAnim::Instance;
    anim.AddBoom({0, 0}, 2);
    // Counted before the flight ends; an amount of 2 still makes one flier.
    const std::size_t fliers = anim.GetNode().Children().size();
    EXPECT_EQ(fliers, 1u);
    game->Wait(1.1);
    EXPECT_TRUE(anim.GetNode().Children().empty());
}

}  // namespace
