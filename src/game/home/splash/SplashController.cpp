/*
 * Takes the game from the splash to the home scene in one routine, raising the bar's cap stage by
 * stage. The player's record is installed before the home load begins, and the loaded scene is
 * held back until consent is done and the bar has filled.
 */
#include "game/home/splash/SplashController.h"

#include "game/foundation/SceneNames.h"
#include "game/home/splash/CanvasSplashController.h"
#include "game/player/GameManager.h"

void SplashController::Awake() {
    if (!_gdprScript) _gdprScript = Game::GDPRScript::Instance;
    if (_gdprScript) _gdprScript->CallGDPR();
    StartRoutine(InitializeScene());
}

bool SplashController::ConsentDone() const {
    // Without a consent step there is nothing to wait for.
    return !_gdprScript || _gdprScript->ShowGDPRPopupDone;
}

engine::Routine SplashController::InitializeScene() {
    const engine::Ref<CanvasSplashController> bar = CanvasSplashController::Instance;
    StartRoutine(bar->StartLoading());
    co_await engine::Seconds(0.5);

    UserData record = GameTool::LoadUserData();
    record.CheckNullableObject();
    GameManager::Instance->userData = record;
    const std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::LoadSceneAsync(kHomeScene);
    // Keeps home from taking over as soon as it is loaded; the loop at the end lifts this.
    load->allowSceneActivation = false;
    bar->maxProgress = 0.6f;
    co_await engine::Seconds(0.5);

    bar->maxProgress = 0.8f;
    while (!ConsentDone()) co_await engine::NextFrame();
    for (int i = 0; i < 3; ++i) co_await engine::Seconds(0.5);

    GameManager::Instance->ShowOAA(false);
    co_await engine::Seconds(0.5);

    while (!load->isDone) {
        if (load->progress >= 0.9f) {
            // The cap must be 1 before the wait below, because the bar stops at its cap and
            // isCanvasLoadDone is set only at 1.
            bar->maxProgress = 1;
            while (!bar->isCanvasLoadDone) co_await engine::NextFrame();
            load->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}
