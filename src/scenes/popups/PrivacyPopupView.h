#pragma once

#include "engine/core/Node.h"
#include "game/popups/PrivacyPopup.h"
#include "scenes/kit/Buttons.h"

namespace scenes {

/// The privacy popup on `canvas`, closed: a short note on the player's data with a link to the
/// policy, and the button that accepts it.
PrivacyPopup& AddPrivacyPopup(engine::Node& canvas);
/// What opens it, named "PrivacyPopup.OpenPopup".
Action OpensPrivacy(PrivacyPopup& popup);

}  // namespace scenes
