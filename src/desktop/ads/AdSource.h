#pragma once

#include <memory>
#include <utility>

#include "desktop/overlay/Overlay.h"
#include "engine/Engine.h"
#include "platform/Device.h"

namespace desktop {

/// What both of the desktop's ad services share: the overlay that shows the ads, whether ads fill,
/// and which of our products comes next.
class AdSource {
public:
    AdSource(std::shared_ptr<Overlay> overlay, std::shared_ptr<platform::Device> device)
        : _overlay(std::move(overlay)), _device(std::move(device)) {}

    /// A load succeeds when ads fill and there is a network.
    bool Fills() const { return _overlay->AdsFill() && _device->IsOnline(); }
    int NextCreative() { return _creatives++; }
    Overlay& GetOverlay() { return *_overlay; }

    /// Runs `action` at the start of the next frame, if `owner` is still there: how a service answers.
    template <class Action>
    static void Later(const engine::Object& owner, Action action) {
        engine::Ref<const engine::Object> alive(&owner);
        engine::Engine::Get().Post([alive, action = std::move(action)] {
            if (alive) action();
        });
    }

private:
    std::shared_ptr<Overlay> _overlay;
    std::shared_ptr<platform::Device> _device;
    int _creatives = 0;
};

}  // namespace desktop
