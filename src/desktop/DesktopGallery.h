#pragma once

#include <string>

#include "platform/Sharing.h"

namespace desktop {

/// A gallery whose albums are folders under the pictures folder.
class DesktopGallery : public platform::Gallery {
public:
    explicit DesktopGallery(std::string picturesFolder) : _folder(std::move(picturesFolder)) {}

    void SaveImage(const std::vector<std::uint8_t>& png, const std::string& album,
                   const std::string& fileName, engine::Callback<bool, const std::string&> done) override;

private:
    std::string _folder;
};

}  // namespace desktop
