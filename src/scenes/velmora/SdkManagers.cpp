/*
 * Adds the SDK's manager and the notification manager to a scene as separate children, each with
 * its settings filled in.
 */
#include "scenes/velmora/SdkManagers.h"

#include "engine/core/Content.h"
#include "game/services/NotificationManager.h"
#include "game/velmora/VelmoraManager.h"
#include "platform/Platform.h"
#include "scenes/velmora/DialogCanvas.h"

namespace scenes {

void AddSdkManagers(engine::Node& scene) {
    auto& sdk = scene.AddChild("VelmoraManager").Add<Velmora::VelmoraManager>();
    sdk.isDontDestroyOnLoad = true;
    sdk.m_TestMode = platform::Get().settings.developer;
    // The function itself is handed over, not a canvas it has built.
    sdk.m_UICanvas = BuildDialogCanvas;

    scene.AddChild("NotificationManager").Add<NotificationManager>()._data =
        engine::Content<NotificationConfig>();
}

}  // namespace scenes
