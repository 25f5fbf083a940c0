#pragma once

#include "engine/core/Node.h"

namespace engine {
class Text;
}

/// The badge of a booster button: the stock, or an ad icon when there is none.
class HelperItemUI : public engine::Component {
public:
    engine::Ref<engine::Text> counText;
    engine::Ref<engine::Node> counter;
    engine::Ref<engine::Node> adsIcon;

    void SetCount(int count);
};
