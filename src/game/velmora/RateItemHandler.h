#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Velmora {

/// One star of the SDK's rating page: lit or dark, and telling its page when it is clicked.
class RateItemHandler : public engine::Component {
public:
    using RateClick = engine::Event<int>;

    engine::Ref<engine::Node> m_EnableSprite;   ///< The lit picture.
    engine::Ref<engine::Node> m_DisableSprite;  ///< The dark one.
    int m_Index = 0;                            ///< Its place among the stars, from 0.
    bool m_IsEnable = false;
    RateClick OnRateClick;

    void SetEnable(bool isEnable);
    /// The star's button.
    void OnClick();
};

}  // namespace Velmora
