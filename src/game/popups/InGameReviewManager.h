#pragma once

#include "engine/core/Node.h"

/// Runs the store's in-app review when the maker's star page asks for it. Errors are only logged.
class InGameReviewManager : public engine::Component {
public:
    static inline engine::Ref<InGameReviewManager> Instance;

    bool isDontDestroyOnLoad = false;
    bool _playReviewInfo = false;

    void Request();

private:
    void Awake() override;
    engine::Routine RequestReview();
};
