/*
 * Holds the physics still while the screen is laid out, then stretches the glass, moves the play
 * field into place and pops the level icons in one after another. `Awake` stops the simulation and
 * `Start` launches the `Open` routine, which waits for the end of the frame before `FitPlayField`
 * reads the anchors. That layout step also hands the spawn point and the glass's bounds to the
 * `Spawner` and lets the physics run again.
 */
#include "game/box/display/TargetPreview.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/box/GameController.h"
#include "game/box/Spawner.h"
#include "game/foundation/fitting/IconResize.h"

void TargetPreview::Awake() {
    // Nothing falls before the glass stands where the screen wants it.
    engine::Physics::SetSimulating(false);
}

void TargetPreview::Start() {
    Listen(GameController::OnUnlockLevel, &TargetPreview::UpdateLevel);
    StartRoutine(Open());
}

void TargetPreview::OnDestroy() {
    // The simulation switch is global: if this node goes before `Open` has reached the layout,
    // nothing else here would turn it back on.
    engine::Physics::SetSimulating(true);
}

const ObjectThemeData* TargetPreview::GetTheme(const std::string& ID) const {
    return ObjectCatalog::FindTheme(ID);
}

void TargetPreview::UpdateLevel(int) {}

engine::Routine TargetPreview::Open() {
    co_await engine::EndOfFrame();
    currentTheme = &ObjectCatalog::SelectedTheme();
    for (std::size_t i = 0; i < allIcon.size(); ++i) {
        // Levels end at 11, so an icon from index 11 on has no data to show and keeps its own
        // picture.
        if (!allIcon[i] || int(i) >= ObjectThemeData::kLevels) continue;
        allIcon[i]->SetSprite(currentTheme->allData[i].sprite, true);
        allIcon[i]->GetNode().SetLocalScale(0);
    }
    FitPlayField();
    co_await engine::Seconds(duration);
    for (const auto& icon : allIcon) {
        if (!icon) continue;
        engine::tween::Scale(icon->GetNode(), 1, duration).SetEase(engine::Ease::OutBack);
        co_await engine::Seconds(duration / 2);
    }
}

// The order matters, as each step reads positions that the one before may have moved: stretch the
// glass, stand it on the ground, shift the holder, and only then read the spawn point and the
// bounds.
void TargetPreview::FitPlayField() {
    if (topPos && topUIPos && glass && topGlassPos && bottomGlassPos && topGroundPos && gameHolder) {
        const float glassHeight = topGlassPos->Position().y - bottomGlassPos->Position().y;
        if (glassHeight > 0) {
            const engine::Vec2 scale = glass->LocalScale();
            // With anchors 9 apart and a glass 6 high, a y scale of 1 becomes 1.5.
            glass->SetLocalScale(
                {scale.x, scale.y * (topUIPos->Position().y - topPos->Position().y) / glassHeight});
        }
        glass->SetPosition(glass->Position() +
                           engine::Vec2(0, topGroundPos->Position().y - bottomGlassPos->Position().y));
        gameHolder->SetPosition(gameHolder->Position() +
                                engine::Vec2(0, topPos->Position().y - topGroundPos->Position().y));
    }
    if (spawnPos) {
        const engine::Vec2 spawn = spawnPos->Position();
        if (cloud) cloud->SetPosition(spawn + cloudOffset);
        if (Spawner::Instance) Spawner::Instance->SetSpawnPos({0, spawn.y});
    }
    if (glass && Spawner::Instance)
        Spawner::Instance->KeepInside(glass->WorldTransform().Bounds(glassInside));
    _laidOut = true;
    // Runs even if anchors are unset and the fitting was skipped; otherwise the box would stay
    // frozen.
    engine::Physics::SetSimulating(true);
}
