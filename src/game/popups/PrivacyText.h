#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

/// Opens the address of the link that the player clicks in a text, such as the privacy policy's.
class PrivacyText : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> privacyText;  ///< Its links' identifiers are the addresses.

    /// Only the primary button follows a link. The index found, -1 for none, is logged.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};
