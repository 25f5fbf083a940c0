#include "desktop/DesktopSheets.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "desktop/overlay/FormLayer.h"
#include "desktop/overlay/Look.h"
#include "engine/render/Picture.h"
#include "platform/Platform.h"

namespace desktop {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kTextSize = 44;
constexpr float kLineHeight = 62;
/// Pixels; about twice the picture's room on the largest screens.
constexpr float kLargestSide = 900;
constexpr int kMostReadingFrames = 30;

/// The text's words gathered into lines no wider than `width`. A word wider than that stands on a
/// line of its own, to be ellipsised when it is drawn.
std::vector<std::string> Lines(const std::string& text, const engine::TextStyle& style, float width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (line.empty() || engine::TextBlock::Measure(longer, style).x <= width) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

/// The largest rectangle of the picture's shape that fits in the room, centred in it.
Rect Fitted(Vec2 picture, const Rect& room) {
    if (picture.x <= 0 || picture.y <= 0) return room;
    const float scale = std::min(room.Width() / picture.x, room.Height() / picture.y);
    return Rect::Around(room.Center(), picture * scale);
}

/// The picture at no more than `kLargestSide` a side: nothing mipmaps a picture, so one drawn at less
/// than half its size would come out jagged.
std::optional<engine::Picture> ReadShrunk(const std::string& path) {
    std::optional<engine::Picture> picture = engine::Picture::LoadPng(path);
    // What the file's reader noted of a failure is this thread's own, and would outlive it.
    SDL_TLSCleanup();
    if (!picture) return picture;
    const float shrink = kLargestSide / float(std::max(picture->Width(), picture->Height()));
    if (shrink < 1) {
        *picture = picture->Resized(std::max(1, int(float(picture->Width()) * shrink)),
                                    std::max(1, int(float(picture->Height()) * shrink)));
    }
    return picture;
}

}  // namespace

ShareSheetLayer::ShareSheetLayer(std::string title, const std::string& picturePath, std::string text)
    : OverlayLayer(Depth::Sheet), _title(std::move(title)), _text(std::move(text)) {
    if (!picturePath.empty()) _reading = std::async(std::launch::async, ReadShrunk, picturePath);
}

void ShareSheetLayer::WaitForPicture() {
    if (_reading.valid()) _reading.wait();
}

bool ShareSheetLayer::PictureIn() {
    if (!_reading.valid()) return true;
    // Half a second of frames at most, however fast they go; then the frame waits for it.
    if (_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
        ++_framesWaited < kMostReadingFrames)
        return false;
    if (std::optional<engine::Picture> picture = _reading.get()) {
        _pictureSize = Vec2(float(picture->Width()), float(picture->Height()));
        _picture = engine::Sprite(std::move(*picture));
    }
    return true;
}

void ShareSheetLayer::Compose(Sketch& sketch) {
    if (!PictureIn()) return;
    const Rect screen = Sketch::ScreenRect();
    const Rect panel = Look::TitledPanel(sketch, _title, std::min(1300.f, screen.Height() - 260));

    // From the bottom up: the button, the words, and the picture in all the room that is left.
    const Rect button{{panel.min.x + 200, panel.min.y + 70}, {panel.max.x - 200, panel.min.y + 220}};
    const float textWidth = panel.Width() - 140;
    const engine::TextStyle style = Look::Style(kTextSize);
    std::vector<std::string> lines = Lines(_text, style, textWidth);
    if (std::ssize(lines) > kMaxLines) {
        lines.resize(kMaxLines);
        lines.back() += " ...";  // the cut shows; the ellipsis of the style shortens it if need be
    }
    const float textBottom = button.max.y + 40;
    const float textTop = textBottom + kLineHeight * float(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = textTop - kLineHeight * float(i);
        sketch.Text(lines[i], {{panel.min.x + 70, top - kLineHeight}, {panel.max.x - 70, top}}, style);
    }

    const Rect room{{panel.min.x + 90, textTop + 40}, {panel.max.x - 90, panel.max.y - 120}};
    if (_picture) {
        const Rect picture = Fitted(_pictureSize, room);
        Look::Plate(sketch, {picture.min - 12.f, picture.max + 12.f}, Look::kInk);
        sketch.Picture(_picture, picture);
    } else {
        sketch.Picture(engine::Sprite("icons/share"),
                       Rect::Around(room.Center(), Vec2(std::min(room.Height(), 260.f))));
    }

    Look::TextButton(sketch, button, "Close", Look::ButtonColor::Green, {this, [this] { Dismiss(); }},
                     "Sheet.Close");
}

void DesktopReview::RequestFlow(Done done) {
    platform::Answer(done, std::string());
}

void DesktopReview::LaunchFlow(Done done) {
    auto sheet = std::make_shared<FormLayer>(
        "Enjoying it?", "Your stars help others find the game. A review is written in the store.",
        std::vector<FormLayer::Choice>{
            {.label = "Close", .control = "Sheet.Close", .main = true, .chosen = [done] {
                 platform::Answer(done, std::string());
             }}});
    sheet->stars = true;
    _overlay->Add(std::move(sheet));
}

void DesktopShareSheet::Share(const std::string& filePath, const std::string& subject,
                              const std::string& text) {
    _overlay->Add(std::make_shared<ShareSheetLayer>(subject.empty() ? "Share" : subject, filePath, text));
}

void DesktopToast::Show(const std::string& text) {
    _overlay->Add(std::make_shared<ToastLayer>(text));
}

}  // namespace desktop
