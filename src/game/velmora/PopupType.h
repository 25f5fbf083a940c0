#pragma once

namespace Velmora {

/// The kinds of the SDK's dialogs; the game opens SIMPLE, RATE, UPDATE and CONNECTION_REQUIRED.
enum class PopupType {
    SIMPLE = 0,
    LACK_OF_RESOURCE = 1,
    PROGRESS = 2,
    CONFIRM_PURCHASED = 3,
    BONUS = 4,
    REWARD = 5,
    RATE = 6,
    UPDATE = 7,
    CONNECTION_REQUIRED = 8,
};

}  // namespace Velmora
