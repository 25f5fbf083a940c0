/*
 * Creates a new panel under `canvasTrans` at each call, if a template is set.
 */
#include "game/popups/NQRate.h"

#include "game/popups/RateManager.h"

void NQRate::CallRatePopup() {
    if (!ratePanel) return;
    engine::Instantiate(ratePanel, canvasTrans.Get()).ShowPopup();
}
