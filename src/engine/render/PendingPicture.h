#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

/// A picture that the device has drawn and that is not read back yet. Reading a large picture back,
/// with what is done to it then, such as its copy at the size that a popup shows, takes a frame some
/// milliseconds: with this, a capture spreads over two frames.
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
