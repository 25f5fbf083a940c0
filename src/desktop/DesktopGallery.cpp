/*
 * Writes a PNG to a path made of the pictures folder, the album and the file name, then answers
 * with that path, or empty text on failure.
 */
#include "desktop/DesktopGallery.h"

#include "platform/Files.h"
#include "platform/Platform.h"

namespace desktop {

void DesktopGallery::SaveImage(const std::vector<std::uint8_t>& png, const std::string& album,
                               const std::string& fileName, engine::Callback<bool, const std::string&> done) {
    const std::string path = _folder + "/" + album + "/" + fileName;
    const bool saved = platform::Files::Write(path, png);
    platform::Answer(done, saved, saved ? path : std::string());
}

}  // namespace desktop
