/*
 * Asks the player for consent through a form on the overlay and keeps the answer in the
 * preferences. `Update` derives the status from the stored answer and so comes before
 * `ShowFormIfRequired`. Both ways to the form end in `ShowForm`, whose buttons call `Answer` to
 * store the choice and tell the caller.
 */
#include "desktop/DesktopConsent.h"

#include "desktop/overlay/FormLayer.h"
#include "platform/Platform.h"

namespace desktop {

namespace {

/// The form that the service loads; it only puts the service's own form up.
class Form : public platform::ConsentForm {
public:
    explicit Form(DesktopConsent& service) : _service(&service) {}

    void Show(platform::ConsentDone dismissed) override {
        if (_service) _service->ShowForm(dismissed);
    }

private:
    // Callers share ownership of the form and may hold it for long, so `Show` tests this reference
    // and does nothing when it is empty.
    engine::Ref<DesktopConsent> _service;
};

}  // namespace

void DesktopConsent::Update(const platform::ConsentRequest& /*request*/, platform::ConsentDone done) {
    // Everyone is asked once, test devices or not.
    const bool answered = !platform::Store().GetPreference(kAnswerKey).empty();
    // Either stored answer counts: "declined" is as much an answer as "accepted", and the form
    // isn't required again.
    _status = answered ? platform::ConsentStatus::Obtained : platform::ConsentStatus::Required;
    platform::Answer(done, std::string());
}

void DesktopConsent::LoadForm(
    engine::Callback<std::shared_ptr<platform::ConsentForm>, const std::string&> done) {
    platform::Answer(done, std::shared_ptr<platform::ConsentForm>(std::make_shared<Form>(*this)),
                     std::string());
}

void DesktopConsent::ShowFormIfRequired(platform::ConsentDone done) {
    // Before `Update` the status is Unknown, which also answers at once without a form.
    if (_status != platform::ConsentStatus::Required) return platform::Answer(done, std::string());
    ShowForm(done);
}

void DesktopConsent::ShowForm(const platform::ConsentDone& dismissed) {
    const engine::Ref<DesktopConsent> self(this);
    // Builds the handler for one button: `choose(false)` returns a function that declines when
    // pressed. The reference is tested then, as the press comes long after this call has returned.
    const auto choose = [self, dismissed](bool accepted) {
        return [self, dismissed, accepted] {
            if (self) self->Answer(accepted, dismissed);
        };
    };
    _overlay->Add(std::make_shared<FormLayer>(
        "Your privacy",
        "Tumblejar shows ads to stay free. May our ad partners use data from this device to choose ads "
        "that suit you? You get ads either way.",
        std::vector<FormLayer::Choice>{
            {.label = "Decline", .control = "Consent.Decline", .chosen = choose(false)},
            {.label = "Accept", .control = "Consent.Accept", .main = true, .chosen = choose(true)},
        }));
}

void DesktopConsent::Answer(bool accepted, const platform::ConsentDone& dismissed) {
    // Stored before `dismissed` is told, so a listener that looks finds the new answer. Showing
    // the form again overwrites the earlier one.
    platform::Store().SetPreference(kAnswerKey, accepted ? "accepted" : "declined");
    _status = platform::ConsentStatus::Obtained;
    platform::Answer(dismissed, std::string());
}

}  // namespace desktop
