/*
 * Lays out the game screen's canvas as full-width bands, one hung from the top edge and the others
 * stacked up from the bottom, and returns references to them for the scene's builder to fill.
 */
#include "scenes/Services.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Widgets.h"

namespace scenes {

GameScreen AddGameScreen(engine::Node& scene) {
    engine::Node& canvas = AddCanvas(scene, "GameCanvas");

    engine::Node& topBar = canvas.AddChild("TopBar");
    topBar.Add<engine::RectTransform>()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({0, GameScreen::kTopBar})
        .SetAnchoredPosition({0, 0});

    engine::Node& levelStrip = canvas.AddChild("LevelStrip");
    levelStrip.Add<engine::RectTransform>()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, GameScreen::kLevelStrip})
        .SetAnchoredPosition({0, GameScreen::kBannerStrip});

    // Each band starts where the ones below it end: the banner fills 0 to 170, the level strip 170
    // to 290 and this row 290 to 460.
    engine::Node& boosterRow = canvas.AddChild("BoosterRow");
    boosterRow.Add<engine::RectTransform>()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, GameScreen::kBoosterRow})
        .SetAnchoredPosition({0, GameScreen::kBannerStrip + GameScreen::kLevelStrip});

    AddBannerStrip(canvas, GameScreen::kBannerStrip);
    return {canvas, topBar, boosterRow, levelStrip};
}

}  // namespace scenes
