#pragma once

#include "engine/core/Node.h"

namespace engine {
class Popup;
}

/// Grants boosters of one kind for a rewarded ad and uses one of them at once.
class AdsGetHelper : public engine::Component {
public:
    int count = 1;  ///< Boosters per ad.
    engine::Ref<engine::Popup> popup;

    void GetBomb();
    void GetEgg();
    void GetDice();

private:
    void Offer(const char* placement, void (*grant)(int count));
};
