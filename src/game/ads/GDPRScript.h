#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game {

/// The consent step at start-up: shows the form where one is required, then starts the ads. It ends
/// whatever the answer or the error, because the splash waits for it without a limit.
class GDPRScript : public engine::Component {
public:
    bool _isTest = false;  ///< Ask as a test device in Europe.
    bool ShowGDPRPopupDone = false;

    void CallGDPR();

private:
    void OnConsentInfoUpdated(const std::string& consentError);
    void Finish(const std::string& error);
    void InitADS();
};

}  // namespace Game
