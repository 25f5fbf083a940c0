#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/velmora/PopupType.h"
#include "game/velmora/VelmPopup.h"

namespace Velmora {

/// The SDK's dialog canvas: one page for each kind of dialog, of which it shows the one asked for, and
/// a close button that only some pages allow. Its buttons close it, quit, reload the scene or open the
/// store.
class PopupController : public engine::Component {
public:
    using PopupType = Velmora::PopupType;

    /// Whenever a canvas goes away or is switched off.
    static inline engine::Event<> OnClosePopup;

    std::vector<engine::Ref<VelmPopup>> m_Pops;
    engine::Ref<engine::Node> m_ButtonClose;
    PopupType m_Type = PopupType::SIMPLE;
    bool isGift = false;

    /// Shows the page of `m_Type` and, if that page allows it, the close button.
    void UpdateUI();

    /// Takes the whole canvas away.
    void OnClose();
    void CloseApplication();
    void ResetScene();
    /// Opens the app's page in the store, then quits, so that the player comes back updated.
    void UpdateClick();
    void OnRateButtonClick() {}
    void OnUpdateButtonClick() {}

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Velmora
