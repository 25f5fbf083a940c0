#pragma once

#include "engine/core/Template.h"

namespace NQ::Rate {
class RateManager;
}

/// Makes a rating panel from its template and shows it.
class NQRate : public engine::Component {
public:
    engine::Template<NQ::Rate::RateManager> ratePanel;
    engine::Ref<engine::Node> canvasTrans;

    void CallRatePopup();
};
