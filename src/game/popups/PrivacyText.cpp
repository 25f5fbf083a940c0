/*
 * Looks up the link under the pointer at the moment of the click and opens its identifier as an
 * address.
 */
#include "game/popups/PrivacyText.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"

void PrivacyText::OnPointerClick(const engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Primary) return;
    const int index = privacyText->FindLink(engine::Input::PointerPosition());
    engine::Log::Info("Index {}", index);
    // Index 0 is a valid link; -1 must not reach `LinkId`.
    if (index >= 0) platform::Get().device->OpenUrl(privacyText->LinkId(index));
}
