/*
 * Runs one request or launch step of the store's review flow and waits each frame until the
 * service's callback fills in the shared answer.
 */
#include "game/popups/StoreReview.h"

#include "platform/Platform.h"
#include "platform/Review.h"

namespace StoreReview {

engine::Routine Await(engine::Component& owner, Step step, std::shared_ptr<Answer> answer) {
    platform::Review* review = platform::Get().review.get();
    if (!review) {
        answer->error = "NoReviewService";
        answer->done = true;
        co_return;
    }
    // The callback holds its own reference to the answer, so it can still write to it if the
    // waiting routine is gone. The error is stored before `done` lets the waiter read it.
    engine::Callback<const std::string&> done{&owner, [answer](const std::string& error) {
                                                  answer->error = error;
                                                  answer->done = true;
                                              }};
    if (step == Step::Launch) {
        review->LaunchFlow(done);
    } else {
        review->RequestFlow(done);
    }
    while (!answer->done) co_await engine::NextFrame();
}

}  // namespace StoreReview
