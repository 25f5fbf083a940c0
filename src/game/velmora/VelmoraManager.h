#pragma once

#include "engine/core/Template.h"
#include "game/foundation/Singleton.h"

namespace Velmora {

class PopupController;

/// Starts the SDK's online client when it starts, which blocks for up to 10 s while it probes the
/// network, and holds the template of the SDK's dialog canvas. In test mode, the key A opens the
/// rating dialog and S the update dialog.
class VelmoraManager : public Singleton<VelmoraManager> {
public:
    bool m_TestMode = false;
    /// The dialog canvas, made anew for each dialog.
    engine::Template<PopupController> m_UICanvas;

    void ShowUpdatePopup();
    void ShowRatePopup();
    void ShowMessageDialog();

private:
    void Start() override;
    void Update() override;
};

}  // namespace Velmora
