#pragma once

#include "game/foundation/PopupBase.h"

/// Tells the player how the game treats their data, with a link to the full policy, and closes once
/// they accept.
class PrivacyPopup : public PopupBase {
public:
    /// Remembers the acceptance in the player record at once, then closes. Needs the game manager.
    void OnAcceptPrivacy();
};
