#pragma once

#include "engine/core/Node.h"

/// The store's in-app review for the alternative rating panel; a failure opens the store's page.
class InAppReview : public engine::Component {
public:
    static inline engine::Ref<InAppReview> Instance;

    bool playReviewInfo = false;

    void StartRequestReview();

private:
    void Awake() override { Instance = this; }
    engine::Routine RequestReview();
    static void OpenStorePage();
};
