/*
 * Reads the screen's size once, on waking, so a later change of resolution does not reach the
 * layout element.
 */
#include "game/foundation/fitting/RectFitSceen.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

void RectFitSceen::Awake() {
    layoutElement = GetNode().Get<engine::LayoutElement>();
    layoutElement->SetPreferredHeight(static_cast<float>(engine::Screen::Height()));
    layoutElement->SetPreferredWidth(static_cast<float>(engine::Screen::Width()));
}
