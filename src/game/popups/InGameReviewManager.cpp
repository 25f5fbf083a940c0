/*
 * Runs the review as a routine that requests it first and launches it only if the request brought
 * no error.
 */
#include "game/popups/InGameReviewManager.h"

#include "engine/core/Log.h"
#include "game/popups/StoreReview.h"

void InGameReviewManager::Awake() {
    // The first instance stays registered. A later one destroys its own node and returns before it
    // can replace `Instance`.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    if (isDontDestroyOnLoad) GetNode().DontDestroyOnLoad();
}

void InGameReviewManager::Request() {
    StartRoutine(RequestReview());
}

engine::Routine InGameReviewManager::RequestReview() {
    auto request = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Request, request);
    if (!request->error.empty()) {
        engine::Log::Warning("In game review : {}", request->error);
        // Without a successful request there is nothing to launch, so `_playReviewInfo` is left as
        // it was.
        co_return;
    }
    _playReviewInfo = true;
    engine::Log::Info("In game review : Launch review flow");
    auto launch = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Launch, launch);
    // Cleared whether or not the launch failed.
    _playReviewInfo = false;
    if (!launch->error.empty()) engine::Log::Warning("In game review : {}", launch->error);
}
