#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/GameUtils.h"
#include "game/velmora/PopupType.h"
#include "game/velmora/VelmGameConfig.h"

namespace Velmora {
class PopupController;
}

/// The SDK's helpers that need its manager: the dialogs, the store page and the delayed call.
namespace Velmora::GameUtils {

/// The settings' defaults, for a game that wants them without a file.
inline const VelmGameConfig staticVelmGameConfig{};
/// The kind of the dialog that a game is about to open; the SDK itself leaves it alone.
inline PopupType m_PopupType = PopupType::SIMPLE;

/// Opens a new dialog canvas, above everything else, on the page of that kind. Each call makes another
/// one. Nothing opens without the SDK manager, which holds the canvas's template.
engine::Ref<PopupController> ShowDialog(PopupType type);
/// The app's page in the store's own app. `gameId` is there for games with several apps; the address
/// is always this app's.
void OpenAppStoreGame(const std::string& gameId);
/// Calls `function` after that much scaled time, on the SDK manager's clock: nothing runs without it,
/// or after it is gone.
void ExcuteFunction(FunctionType function, float delayTime);

}  // namespace Velmora::GameUtils
