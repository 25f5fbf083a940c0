#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Makes the listed devices count as being in Europe, where the form is required.
struct ConsentDebugSettings {
    std::vector<std::string> testDevices;
};

struct ConsentRequest {
    bool underAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debug;
};

/// The end of a consent step: an error's text, or empty.
using ConsentDone = engine::Callback<const std::string&>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(ConsentDone dismissed) = 0;
};

/// Asks whether ads may be personalised and keeps the answer. It answers in a later frame.
class ConsentService : public engine::Object {
public:
    /// Finds out whether the player has to be asked. The status is unknown before.
    virtual void Update(const ConsentRequest& request, ConsentDone done) = 0;
    virtual ConsentStatus Status() const = 0;

    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(engine::Callback<std::shared_ptr<ConsentForm>, const std::string&> done) = 0;
    /// Reports back also when there was nothing to show.
    virtual void ShowFormIfRequired(ConsentDone done) = 0;
};

}  // namespace platform
