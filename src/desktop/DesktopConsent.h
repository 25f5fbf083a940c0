#pragma once

#include <memory>

#include "desktop/overlay/Overlay.h"
#include "platform/ads/ConsentService.h"

namespace desktop {

/// Consent on a desktop: a form on the overlay at the first start, whose answer is kept in the
/// preferences. Personalised or not, the house ads are the same.
class DesktopConsent : public platform::ConsentService {
public:
    static constexpr char kAnswerKey[] = "consent_answer";

    explicit DesktopConsent(std::shared_ptr<Overlay> overlay) : _overlay(std::move(overlay)) {}

    void Update(const platform::ConsentRequest& request, platform::ConsentDone done) override;
    platform::ConsentStatus Status() const override { return _status; }
    bool IsFormAvailable() const override { return _status != platform::ConsentStatus::Unknown; }
    void LoadForm(engine::Callback<std::shared_ptr<platform::ConsentForm>, const std::string&> done) override;
    void ShowFormIfRequired(platform::ConsentDone done) override;

    /// Puts the form up; `dismissed` hears of it once the player has answered.
    void ShowForm(const platform::ConsentDone& dismissed);

private:
    void Answer(bool accepted, const platform::ConsentDone& dismissed);

    std::shared_ptr<Overlay> _overlay;
    platform::ConsentStatus _status = platform::ConsentStatus::Unknown;
};

}  // namespace desktop
