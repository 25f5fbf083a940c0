/*
 * Runs the store review as two awaited steps, request and then launch. An error text in the answer
 * to either one leads to the store's page.
 */
#include "game/popups/InAppReview.h"

#include "game/popups/StoreReview.h"
#include "platform/Device.h"
#include "platform/Platform.h"

void InAppReview::StartRequestReview() {
    StartRoutine(RequestReview());
}

engine::Routine InAppReview::RequestReview() {
    // The awaited step fills in this shared answer; an empty `error` means success.
    auto request = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Request, request);
    if (!request->error.empty()) {
        OpenStorePage();
        co_return;
    }
    // True just while the launch is awaited.
    playReviewInfo = true;
    auto launch = std::make_shared<StoreReview::Answer>();
    co_await StoreReview::Await(*this, StoreReview::Step::Launch, launch);
    playReviewInfo = false;
    if (!launch->error.empty()) OpenStorePage();
}

void InAppReview::OpenStorePage() {
    const platform::Platform& app = platform::Get();
    if (app.device) app.device->OpenUrl(app.settings.storeAppAddress + app.settings.identifier);
}
