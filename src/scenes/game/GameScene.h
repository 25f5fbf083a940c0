#pragma once

#include "engine/core/Node.h"

namespace scenes {

/// The game screen's regions: rectangles on its canvas, each as wide as the reference screen.
struct GameScreen {
    // Heights, in canvas units.
    static constexpr float kTopBar = 210;
    static constexpr float kBoosterRow = 170;
    static constexpr float kLevelStrip = 120;
    static constexpr float kBannerStrip = 170;  ///< Kept empty for the banner, at the very bottom.
    /// The next object's bubble takes this much of the top bar's right end.
    static constexpr float kNextObjectWidth = 220;

    engine::Node& canvas;
    engine::Node& topBar;      ///< Pause, score and next object.
    engine::Node& boosterRow;  ///< Under the jar.
    engine::Node& levelStrip;  ///< Between the boosters and the banner.
};

/// The jar on its table, with what watches it, in a holder that the screen's layout moves.
struct PlayField {
    engine::Node& holder;
    engine::Node& ground;
    engine::Node& topGround;
    engine::Node& glass;
    engine::Node& topGlass;
    engine::Node& bottomGlass;
    engine::Node& spawnPos;
    engine::Node& bonusPlace;  ///< Where the combo's bonus line stands.
};

void BuildGameScene(engine::Node& scene);

/// The camera that shows at least the reference screen, whatever the screen's shape.
void AddGameCamera(engine::Node& scene);
PlayField AddPlayField(engine::Node& scene);
/// Starts reading the play field's large pictures, for a screen from which the game is likely next.
void PrefetchPlayField();
/// Starts reading what a game's first frame shows, for a screen from which a game is likely next.
void PrefetchGameScreen();
GameScreen AddGameScreen(engine::Node& scene);

}  // namespace scenes
