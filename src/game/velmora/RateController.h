#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/velmora/RateItemHandler.h"

namespace Velmora {

/// The SDK's rating page: a click on a star lights it and those before it. Four stars or more go to
/// the store's review; fewer get a thank-you message.
class RateController : public engine::Component {
public:
    std::vector<engine::Ref<RateItemHandler>> m_RateItems;

    void OnRateItemClick(int index);
    void Rate();
    void Later();
    void Never();

private:
    void Start() override;
    void CloseCanvas();
};

}  // namespace Velmora
