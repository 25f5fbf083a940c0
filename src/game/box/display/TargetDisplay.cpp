/*
 * Shows the target level as a picture and remembers the targets passed since the last clearing.
 * `OpenUnlockPopup` moves the target on and notes it in `stackPrice`, `GetTargetReachedList` turns
 * those notes back into objects, and `ClearStack` drops them. `OpenLastLevel` switches the
 * player's movement off, and `ClearStack` switches it on again.
 */
#include "game/box/display/TargetDisplay.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/box/GameController.h"
#include "game/box/InputController.h"
#include "game/box/Spawner.h"
#include "game/foundation/fitting/IconResize.h"
#include "game/foundation/sound/SoundFXManager.h"

namespace {

/// One above the highest level: the cap of `OpenUnlockPopup`.
constexpr int kPastHighest = Spawner::MAXLEVEL + 1;

}  // namespace

void TargetDisplay::Start() {
    Listen(GameController::OnUnlockLevel, &TargetDisplay::ReadUnlockAhead);
    currentTheme = &ObjectCatalog::SelectedTheme();
    _counter = threshold;
    stackPrice.clear();
    isOpening = false;
}

void TargetDisplay::ReadUnlockAhead(int level) {
    // Only the highest level makes the pictures worth loading ahead; other unlocks are ignored.
    if (level != Spawner::MAXLEVEL) return;
    for (const engine::Sprite& picture : unlockPictures)
        engine::Engine::Use<engine::Graphics>().Prefetch(picture);
}

const ObjectThemeData& TargetDisplay::Theme() const {
    // Before `Start` has stored a theme, the selected one is used.
    return currentTheme ? *currentTheme : ObjectCatalog::SelectedTheme();
}

const ObjectThemeData* TargetDisplay::GetThemeData(const std::string& ID) const {
    return ObjectCatalog::FindTheme(ID);
}

void TargetDisplay::Show(int level) {
    if (targetImage) targetImage->SetSprite(Theme().Level(level).sprite, false);
}

void TargetDisplay::UpdateTarget(int level) {
    isOpening = false;
    _shownLevel = level;
    if (!targetImage) return;
    engine::Node& picture = targetImage->GetNode();
    // The picture waits for `duration`, then shrinks for as long. The sprite is swapped at scale
    // 0, where the change cannot be seen, and then grows back.
    engine::tween::Scale(picture, 0, duration)
        .SetDelay(duration)
        .SetEase(engine::Ease::InBack)
        .OnComplete(Bind([this, level] {
            if (changeFX) changeFX->Play();
            Sfx::Play("sfx_ui_switch_target");
            Show(level);
            // Checked again, since this runs later than the check at the top of the method.
            if (targetImage)
                engine::tween::Scale(targetImage->GetNode(), 1, duration).SetEase(engine::Ease::OutBack);
        }));
}

void TargetDisplay::OpenLastLevel() {
    if (GameController::Instance && GameController::Instance->isGameOver) return;
    isOpening = true;
    if (InputController::Instance) InputController::Instance->_isMoveEnable = false;
    // A set popup takes over from here; without one the box is reset straight away.
    if (unlockPopup) {
        unlockPopup();
    } else if (Spawner::Instance) {
        Spawner::Instance->ResetGame();
    }
}

void TargetDisplay::ResetTarget() {
    int level = GameController::Instance ? GameController::Instance->currentLevel : 1;
    if (level > Spawner::MAXLEVEL) level = startLevel;
    // One above the level, but not below `startLevel` nor above `MAXLEVEL`. With a `startLevel` of
    // 5, level 1 gives 5 and level 5 gives 6, if `MAXLEVEL` allows it.
    const int first = std::min(level + 1 < startLevel ? startLevel : level + 1, int(Spawner::MAXLEVEL));
    currentLevel = first;
    Show(first);
    _counter = threshold;
    stackPrice.clear();
    isOpening = false;
    UpdateTarget(level);
}

void TargetDisplay::OpenUnlockPopup(int level) {
    // Levels below the target change nothing. Once `MAXLEVEL` is reached the target stands one
    // above it, so reaching it again stops here too.
    if (level < currentLevel) return;
    currentLevel = std::min(level + 1, kPastHighest);
    if (std::ranges::find(stackPrice, currentLevel) == stackPrice.end()) stackPrice.push_back(currentLevel);
    _counter = 0;
}

void TargetDisplay::ClearStack() {
    stackPrice.clear();
    if (InputController::Instance) InputController::Instance->_isMoveEnable = true;
}

std::vector<const ObjectData*> TargetDisplay::GetTargetReachedList() const {
    std::vector<const ObjectData*> reached;
    for (int value : stackPrice) {
        // Entries are one above the level reached: 7 stands for level 6, and the cap
        // `kPastHighest` for `MAXLEVEL`. The clamp keeps the lookup between 1 and `MAXLEVEL`.
        const int level = std::clamp(value - 1, 1, int(Spawner::MAXLEVEL));
        reached.push_back(&Theme().Level(level));
    }
    return reached;
}
