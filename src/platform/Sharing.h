#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace platform {

/// The device's picture gallery.
class Gallery {
public:
    virtual ~Gallery() = default;

    /// `done` gets whether the picture was saved, and the path of its file.
    virtual void SaveImage(const std::vector<std::uint8_t>& png, const std::string& album,
                           const std::string& fileName, engine::Callback<bool, const std::string&> done) = 0;
};

/// The system's sheet for passing something on to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// An empty `filePath` attaches nothing.
    virtual void Share(const std::string& filePath, const std::string& subject, const std::string& text) = 0;
};

}  // namespace platform
