#pragma once

#include <memory>
#include <string>

#include "desktop/overlay/Overlay.h"
#include "platform/Review.h"
#include "platform/Sharing.h"
#include "platform/Toast.h"

namespace desktop {

/// The store's review, as a small sheet with stars.
class DesktopReview : public platform::Review, public engine::Object {
public:
    explicit DesktopReview(std::shared_ptr<Overlay> overlay) : _overlay(std::move(overlay)) {}

    void RequestFlow(Done done) override;
    void LaunchFlow(Done done) override;

private:
    std::shared_ptr<Overlay> _overlay;
};

/// The system's share sheet, as a small sheet that names what would be passed on. It stands for
/// another app, so the game pauses under it.
class DesktopShareSheet : public platform::ShareSheet {
public:
    explicit DesktopShareSheet(std::shared_ptr<Overlay> overlay) : _overlay(std::move(overlay)) {}

    void Share(const std::string& filePath, const std::string& subject, const std::string& text) override;

private:
    std::shared_ptr<Overlay> _overlay;
};

class DesktopToast : public platform::Toast {
public:
    explicit DesktopToast(std::shared_ptr<Overlay> overlay) : _overlay(std::move(overlay)) {}

    void Show(const std::string& text) override;

private:
    std::shared_ptr<Overlay> _overlay;
};

}  // namespace desktop
