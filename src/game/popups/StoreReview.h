#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

/// One step of the store's in-app review, awaited a frame at a time. Shared by the review runners.
namespace StoreReview {

struct Answer {
    bool done = false;
    std::string error;  ///< The error's name; empty after a success.
};

enum class Step { Request, Launch };

/// Runs as a routine of `owner`; without a review service the answer is the error "NoReviewService".
engine::Routine Await(engine::Component& owner, Step step, std::shared_ptr<Answer> answer);

}  // namespace StoreReview
