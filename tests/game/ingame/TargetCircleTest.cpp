/*
 * Checks the level circle popup: how its level items appear as the arrow turns, and which level
 * its middle icon shows. Both tests start a game, open the popup with a tap and wait until it has
 * grown in before they read its state. The goal test sets the current level before each opening,
 * as a closed popup is gone and the next one is built anew.
 */
#include "engine/core/SceneManager.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/ingame/IngameTest.h"
#include "game/ingame/TargetCircle.h"
#include "game/ingame/TargetCircleItem.h"

namespace {

class Circle : public IngameTest {
protected:
    void SetUp() override { StartGame(); }
    TargetCircle& Open() {
        game->Tap("TargetCircle.Open");
        game->Wait(0.3);  // grown in, so that its buttons stay under the pointer
        return The<TargetCircle>();
    }
    int Shown(const TargetCircle& circle) {
        int shown = 0;
        // An empty entry counts as hidden; a shown one adds 1.
        for (const auto& item : circle.listTtems) shown += item && item->GetNode().IsActiveSelf();
        return shown;
    }
};

TEST_F(Circle, TheLevelStripOpensTheLevelsOneAfterAnotherAsTheArrowPasses) {
    TargetCircle& circle = Open();
    ASSERT_EQ(circle.listTtems.size(), 11u);
    EXPECT_EQ(Shown(circle), 0);
    game->Wait(0.5);
    const int early = Shown(circle);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 11);
    game->Wait(2.5);
    EXPECT_EQ(Shown(circle), 11);
    EXPECT_NEAR(circle.angle, 345, 2) << "the arrow stops half a step short of the top";
    // The first object stands 22.8 degrees right of the top, the others 30 degrees apart.
    const engine::Vec2 first = circle.listTtems[0]->rectTransform->AnchoredPosition();
    // atan2 takes x before y here, so 0 is the top and the angle grows clockwise.
    EXPECT_NEAR(std::atan2(first.x, first.y) * 180 / 3.14159265f, 22.82f, 0.1f);
    game->Tap("TargetCircle.ClosePopup");
    game->Wait(0.5);
    EXPECT_FALSE(engine::SceneManager::Find<TargetCircle>());
}

TEST_F(Circle, TheGoalInTheMiddleIsTheNextLevelFromFiveToEleven) {
    // The goal is the reached level plus one, held between 5 and 11: 1 gives 2, raised to 5, and
    // 11 gives 12, lowered to 11.
    const std::pair<int, int> cases[] = {{1, 5}, {3, 5}, {9, 10}, {10, 11}, {11, 11}};
    for (const auto& [reached, goal] : cases) {
        SCOPED_TRACE(reached);
        Game().currentLevel = reached;
        TargetCircle& circle = Open();
        EXPECT_EQ(circle.targetIcon->image->sprite, circle.currentTheme->Level(goal).sprite);
        game->Tap("TargetCircle.ClosePopup");
        game->Wait(0.5);
    }
}

}  // namespace
