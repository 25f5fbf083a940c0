/*
 * Shows either the counter or the ad icon, so a stock of zero or less never appears as a number.
 */
#include "game/box/boosters/HelperItemUI.h"

#include <string>

#include "engine/ui/Text.h"

void HelperItemUI::SetCount(int count) {
    const bool inStock = count > 0;
    if (inStock && counText) counText->SetText("x" + std::to_string(count));
    if (counter) counter->SetActive(inStock);
    if (adsIcon) adsIcon->SetActive(!inStock);
}
