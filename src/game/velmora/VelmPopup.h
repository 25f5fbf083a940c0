#pragma once

#include "engine/core/Component.h"
#include "game/velmora/PopupType.h"

namespace Velmora {

/// Marks one page of the SDK's dialog canvas with the kind of dialog it shows.
class VelmPopup : public engine::Component {
public:
    PopupType type = PopupType::SIMPLE;
    bool isCloseable = true;  ///< Whether the canvas's close button shows with this page.
};

}  // namespace Velmora
