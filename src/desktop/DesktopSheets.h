#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "desktop/overlay/Overlay.h"
#include "desktop/overlay/OverlayLayer.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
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

/// What the system's share sheet shows: the picture that is passed on, large, and its words under
/// it. Words run on between spaces; one too long for a line, such as an address, has a line to
/// itself and ends in an ellipsis rather than being broken.
class ShareSheetLayer : public OverlayLayer {
public:
    static constexpr int kMaxLines = 3;

    /// A picture that can't be read leaves the share icon in its place. It is read beside the frames,
    /// for a screen-sized picture takes a few frames' time to read: the sheet shows once it is in, or
    /// after half a second of frames, when the frame waits for it.
    ShareSheetLayer(std::string title, const std::string& picturePath, std::string text);

    void Compose(Sketch& sketch) override;
    bool HoldsAppPaused() const override { return true; }
    /// Waits for the picture being read, for whoever needs the whole sheet at once.
    void WaitForPicture();

private:
    /// Takes the picture once it is read; whether the sheet can be shown.
    bool PictureIn();

    std::string _title;
    std::future<std::optional<engine::Picture>> _reading;
    int _framesWaited = 0;
    engine::Sprite _picture;
    engine::Vec2 _pictureSize{0};
    std::string _text;
};

/// The system's share sheet, as a sheet that shows what would be passed on. It stands for another
/// app, so the game pauses under it.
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
