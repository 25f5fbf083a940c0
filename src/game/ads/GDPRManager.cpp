/*
 * Runs the consent form as a chain of callbacks: an update of the consent state, the loading of a
 * form, its display, and after each dismissal the loading of the next. An error is logged and ends
 * the chain; it also ends quietly when no form is available or consent is not required.
 */
#include "game/ads/GDPRManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

platform::ConsentService& Consent() {
    return *platform::Get().consent;
}

}  // namespace

void GDPRManager::Start() {
    const platform::ConsentRequest request{
        .underAgeOfConsent = false,
        .debug =
            platform::ConsentDebugSettings{.testDevices = {platform::Get().settings.consentLoopTestDevice}},
    };
    Consent().Update(request, Bind<const std::string&>(&GDPRManager::OnConsentInfoUpdated));
}

void GDPRManager::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) return engine::Log::Error("Consent information could not be updated: {}", error);
    if (Consent().IsFormAvailable()) LoadConsentForm();
}

void GDPRManager::LoadConsentForm() {
    Consent().LoadForm(
        Bind<std::shared_ptr<platform::ConsentForm>, const std::string&>(&GDPRManager::OnLoadConsentForm));
}

void GDPRManager::OnLoadConsentForm(std::shared_ptr<platform::ConsentForm> consentForm,
                                    const std::string& error) {
    if (!error.empty()) return engine::Log::Error("The consent form could not be loaded: {}", error);
    // The member keeps the form alive after this callback returns, until the next loaded form
    // replaces it.
    _consentForm = std::move(consentForm);
    // The status is read after the loading, so once consent is settled one more form is loaded but
    // not shown.
    if (_consentForm && Consent().Status() == platform::ConsentStatus::Required) {
        _consentForm->Show(Bind<const std::string&>(&GDPRManager::OnShowForm));
    }
}

void GDPRManager::OnShowForm(const std::string& error) {
    if (!error.empty()) return engine::Log::Error("The consent form could not be shown: {}", error);
    LoadConsentForm();  // again, for as long as consent is still required
}
