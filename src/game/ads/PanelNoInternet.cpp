/*
 * Polls the device's reachability every frame and shows or hides the content when it changes.
 * `_isShow` remembers the current state, so a steady connection, or a steady lack of one, triggers
 * nothing again.
 */
#include "game/ads/PanelNoInternet.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "platform/Platform.h"

void PanelNoInternet::Awake() {
    Singleton::Awake();
    if (_btnOk) Listen(_btnOk->onClick, &PanelNoInternet::OnBtnOkClicked);
}

void PanelNoInternet::Update() {
    const platform::Reachability reachability = platform::Get().device->GetReachability();
    if (_isShow) {
        // Any state but NotReachable counts as a network. The button leaves hiding to this check.
        if (reachability != platform::Reachability::NotReachable) OnHide();
    } else if (reachability == platform::Reachability::NotReachable) {
        OnShow();
    }
}

void PanelNoInternet::OnShow() {
    if (_content) _content->SetActive(true);
    _isShow = true;
}

void PanelNoInternet::OnHide() {
    _isShow = false;
    if (_content) _content->SetActive(false);
}

void PanelNoInternet::OnBtnOkClicked() {
    try {
        platform::Get().device->OpenNetworkSettings();
    } catch (const std::exception& error) {
        engine::Log::Error("Failed to open the network settings: {}", error.what());
    }
}
