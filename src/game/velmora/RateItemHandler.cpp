/*
 * Keeps a star's flag and its two pictures in step, and passes on its index when clicked.
 */
#include "game/velmora/RateItemHandler.h"

namespace Velmora {

void RateItemHandler::SetEnable(bool isEnable) {
    m_IsEnable = isEnable;
    if (m_EnableSprite) m_EnableSprite->SetActive(isEnable);
    if (m_DisableSprite) m_DisableSprite->SetActive(!isEnable);
}

void RateItemHandler::OnClick() {
    OnRateClick.Raise(m_Index);
}

}  // namespace Velmora
