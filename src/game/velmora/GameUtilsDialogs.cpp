/*
 * Relies on the SDK manager for what it starts: dialogs are copied from its canvas template and
 * delayed calls run as its routines, so without it both log an error and do nothing. The store
 * page needs only the platform's settings.
 */
#include "game/velmora/GameUtilsDialogs.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/velmora/PopupController.h"
#include "game/velmora/VelmoraManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace Velmora::GameUtils {

engine::Ref<PopupController> ShowDialog(PopupType type) {
    if (!VelmoraManager::Instance || !VelmoraManager::Instance->m_UICanvas) {
        engine::Log::Error("No dialog opens without the SDK manager and its canvas");
        // Callers have to expect null and check the reference before using it.
        return nullptr;
    }
    // The copy wakes inside `Instantiate` and chooses its page when it starts, so it sees the kind set here.
    PopupController& dialog = engine::Instantiate(VelmoraManager::Instance->m_UICanvas);
    dialog.m_Type = type;
    return dialog;
}

void OpenAppStoreGame(const std::string& /*gameId*/) {
    const platform::Platform& app = platform::Get();
    app.device->OpenUrl(app.settings.storeAppAddress + app.settings.identifier);
}

void ExcuteFunction(FunctionType function, float delayTime) {
    if (!VelmoraManager::Instance) {
        engine::Log::Error("A delayed call needs the SDK manager, and it is missing");
        return;
    }
    // Moved into the routine, since the parameter is gone once this returns.
    VelmoraManager::Instance->StartRoutine(ExcuteFunctionIE(std::move(function), delayTime));
}

}  // namespace Velmora::GameUtils
