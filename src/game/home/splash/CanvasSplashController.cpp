/*
 * Runs two routines for the splash: Loading animates the text from Awake on, and StartLoading
 * moves the bar once it is started from outside. They share currentProgress, and both end after it
 * reaches 1.
 */
#include "game/home/splash/CanvasSplashController.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"

void CanvasSplashController::Awake() {
    Singleton::Awake();
    StartRoutine(Loading());
}

void CanvasSplashController::SetProgress(float value) {
    if (loadingFillImage) loadingFillImage->SetValue(value);
}

engine::Routine CanvasSplashController::StartLoading() {
    SetProgress(currentProgress);
    isCanvasLoadDone = false;
    while (true) {
        if (currentProgress >= 1) {
            isCanvasLoadDone = true;
            co_return;
        }
        // With a cap of 0.6 the bar waits at 0.6 until the cap is raised. A cap below the current
        // value leaves the bar in place, where the clamp alone would pull it back.
        if (currentProgress <= maxProgress) {
            currentProgress =
                std::clamp(currentProgress + engine::Time::DeltaTime() * loadingFakeSpeed, 0.f, maxProgress);
            SetProgress(currentProgress);
        }
        co_await engine::EndOfFrame();
    }
}

engine::Routine CanvasSplashController::Loading() {
    std::string dots;
    while (currentProgress < 1) {
        if (progressText) progressText->SetText("Loading" + dots);
        // After three dots the text goes on with one, not none, because a dot is added after the
        // clearing.
        if (dots == " . . .") dots.clear();
        co_await engine::Seconds(1);
        dots += " .";
    }
}
