#pragma once

#include "game/foundation/Singleton.h"

namespace engine {
class Button;
}

/// Shows its bar while the device has no network, and hides it as soon as one is back. Play goes on
/// under it; its button opens the network settings.
class PanelNoInternet : public Velmora::Singleton<PanelNoInternet> {
public:
    engine::Ref<engine::Node> _content;
    engine::Ref<engine::Button> _btnOk;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();
    bool IsShown() const { return _isShow; }

protected:
    void Awake() override;

private:
    void Update() override;

    bool _isShow = false;
};
