#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/ads/ConsentService.h"

/// A consent loop of its own: it asks as a test device in Europe and shows the form again after each
/// dismissal for as long as consent is still required. It starts no ads; no scene holds it.
class GDPRManager : public engine::Component {
public:
    void OnConsentInfoUpdated(const std::string& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> consentForm, const std::string& error);
    void OnShowForm(const std::string& error);

private:
    void Start() override;

    std::shared_ptr<platform::ConsentForm> _consentForm;
};
