#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

/// A picture that the device has been given to draw and that is not read back yet. Read back at once,
/// it holds the frame until the device has drawn it; a frame later, the device has drawn it beside
/// that frame and reading it takes only the copy.
class PendingPicture {
public:
    bool Empty() const { return !_texture; }

private:
    friend class Renderer;
    /// The device lets go of its textures itself when it closes: this one then goes with them.
    struct Release {
        std::weak_ptr<const void> device;
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, Release> _texture;
};

}  // namespace engine
