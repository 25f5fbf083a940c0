#include "desktop/DesktopSheets.h"

#include <filesystem>

#include "desktop/overlay/FormLayer.h"
#include "platform/Platform.h"

namespace desktop {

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
    std::string shown = text;
    if (!filePath.empty()) shown += "\n" + std::filesystem::path(filePath).filename().string();
    _overlay->Add(std::make_shared<FormLayer>(
        subject.empty() ? "Share" : subject, shown,
        std::vector<FormLayer::Choice>{{.label = "Close", .control = "Sheet.Close", .main = true}}, true));
}

void DesktopToast::Show(const std::string& text) {
    _overlay->Add(std::make_shared<ToastLayer>(text));
}

}  // namespace desktop
