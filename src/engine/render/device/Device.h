#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/device/Batches.h"
#include "engine/render/device/TextureCache.h"

namespace engine {

/// The largest area of the screen's shape in the middle of a window of that size.
Rect FitScreenInto(Vec2 window);

/// The graphics device: frames, clips, layers and triangles, in pixels from the top left and with
/// premultiplied alpha throughout. Triangles of one texture join into one batch, even over others
/// that they don't overlap.
class Device {
public:
    /// Off screen without a window. Throws if there is no device to be had.
    explicit Device(SDL_Window* window);

    TextureCache& Textures() { return _textures; }
    /// Where in its target the current frame lies.
    const SDL_Rect& Area() const { return _clips.front(); }
    /// Whether anything drawn within these pixel bounds could show through the clip.
    bool Shows(const Rect& bounds) const;

    void BeginScreen();
    void EndScreen();
    bool BeginPicture(int width, int height);
    Picture EndPicture();
    /// Ends the picture once the device has drawn it, without reading it back.
    TextureHandle KeepPicture();
    /// The pixels of a picture kept, which then goes. Between drawings: it changes the target.
    Picture ReadBack(TextureHandle picture);
    void WaitUntilDrawn();

    void Clear(Color color);
    void Draw(Texture texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void PushClip(const SDL_Rect& rect);
    void PopClip();

    /// Sends drawing to a transparent sheet, which `PopLayer` lays over what was there.
    void PushLayer();
    void PopLayer();
    /// While set, triangles take away what they cover instead of adding to it.
    void SetErasing(bool erasing) { _erasing = erasing; }
    /// While set, the frame waits for more than pictures, such as texts, and will be drawn again:
    /// nothing more of it is drawn.
    void SetAwaiting(bool awaiting) { _awaiting = awaiting; }
    /// Whether the frame will be drawn again once what it waits for is in: what it draws meanwhile
    /// is dropped.
    bool DrawnAgain() const { return _awaiting || _textures.AwaitsPictures(); }

    /// Keeps what is drawn from here to `EndBackdrop`: a clear of the whole frame and the pictures
    /// behind all that moves. While it comes out the same, it is drawn from a copy made the first
    /// time, one opaque picture instead of layers blended over each other.
    void BeginBackdrop();
    void EndBackdrop();

private:
    /// SDL's renderer and, off screen, the video driver and hidden window that it needs.
    struct Context {
        explicit Context(SDL_Window* window);
        Context(const Context&) = delete;
        ~Context() { Close(); }
        void Close();

        bool offscreen;
        SDL_Window* hiddenWindow = nullptr;
        SDL_Renderer* renderer = nullptr;
    };

    /// A clear, or triangles, as the backdrop keeps them.
    struct Drawn {
        std::optional<SDL_Color> clear;
        std::uint64_t picture = 0;  ///< The texture's `serial`: a handle may be reused for another picture.
        SDL_Texture* texture = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        bool operator==(const Drawn& other) const;
    };
    struct Backdrop {
        bool keeping = false;
        bool used = false;         ///< In the screen's frame being drawn.
        std::vector<Drawn> drawn;  ///< This frame's.
        std::vector<Drawn> last;   ///< The frame before's.
        std::uint64_t lastIn = 0;  ///< The screen that `last` was drawn for.
        TextureHandle copy;
        bool copied = false;  ///< Whether the copy shows `last`.
    };

    /// Sends the batches held to the device.
    void Flush();
    void Issue(const Drawn& drawn);
    void Submit(SDL_Texture* texture, SDL_BlendMode mode, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);
    void ClearArea(SDL_Color color);
    /// Whether the copy shows this frame's backdrop, made if it came out as the frame before's.
    bool CopyBackdrop();
    bool Prepare(TextureHandle& target, SDL_Point size);
    void Begin(SDL_Texture* target, SDL_Point size, const SDL_Rect& area);
    void Bind();
    void ApplyClip();
    void ClearTarget(SDL_Color color);

    Context _context;
    SDL_Renderer* _renderer;
    TextureCache _textures;
    TextureHandle _screen, _picture;
    std::vector<TextureHandle> _layers;

    SDL_Texture* _target = nullptr;
    SDL_Point _targetSize{};
    std::vector<SDL_Rect> _clips{{}};
    std::size_t _layerDepth = 0;
    bool _erasing = false;
    bool _awaiting = false;
    std::uint64_t _screensShown = 0;
    Backdrop _backdrop;
    Batches _batches;
};

}  // namespace engine
