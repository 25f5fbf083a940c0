#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/Sprite.h"

struct SDL_Window;

namespace engine {

class Picture;
class TextBlock;

/// How a sprite is put into its rectangle.
struct Paint {
    Color tint{1, 1, 1, 1};
    bool grey = false;
    /// Units of the rectangle that a pixel of a nine-slice border takes. Borders that do not fit
    /// shrink together, so round corners stay round.
    float borderScale = 1;
    /// The part of the picture to show, (0, 0) at its bottom left; outside 0 to 1 it repeats.
    /// Not used with a nine-slice border.
    Rect uv{{0, 0}, {1, 1}};
};

struct MeshVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};  ///< From (0, 0) at the picture's bottom left to (1, 1).
    Color color{1, 1, 1, 1};
};

/// The painter: what is drawn later covers what was drawn before. Each call takes a shape in its own
/// coordinates, y up, and the transform that carries it into the view: the world under a camera,
/// screen pixels in the overlay.
class Renderer {
public:
    /// Draws into the window, or off screen if there is none. Throws if no device can be had.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    void DrawSprite(const Sprite& sprite, const Rect& rect, const Transform2D& transform = {},
                    const Paint& paint = {});
    void FillRect(const Rect& rect, Color color, const Transform2D& transform = {});
    /// Three indices make a triangle.
    void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  const Transform2D& transform = {});
    void DrawText(const TextBlock& text, const Transform2D& transform = {}, Color tint = {1, 1, 1, 1});

    /// Until the matching pop, draws only within the rectangle's upright bounds. Clips nest.
    void PushClip(const Rect& rect, const Transform2D& transform = {});
    void PopClip();
    /// Until the matching pop, draws everywhere but inside the sprite's shape. Cut-outs nest.
    void PushCutout(const Sprite& shape, const Rect& rect, const Transform2D& transform = {},
                    const Paint& paint = {});
    void PopCutout();

    /// What is drawn between these, beginning with a `Clear`, is the frame's backdrop: while it comes
    /// out the same from frame to frame, it is shown from a copy.
    void BeginBackdrop();
    void EndBackdrop();

    /// Chooses the area that fills the frame.
    void SetView(const Rect& view);
    /// Replaces everything in the frame with a colour.
    void Clear(Color color);

    /// Runs `draw` on a new frame of the screen and shows it.
    void DrawScreen(const std::function<void()>& draw);
    /// Runs `draw` on a transparent frame of that size. Empty if the device cannot make one.
    Picture DrawPicture(int width, int height, const std::function<void()>& draw);
    /// Runs `draw` as `DrawPicture` does and leaves the picture with the device, to be read back in a
    /// later frame. Empty if the device cannot make one.
    PendingPicture DrawPictureLater(int width, int height, const std::function<void()>& draw);
    /// The pixels of a picture drawn later; empty if it is. Between drawings.
    Picture ReadBack(PendingPicture picture);
    /// Reads on the workers each picture that `draw` would draw on a picture of that size, at the
    /// copy that it would draw, and renders its texts there, and draws nothing: a capture that comes
    /// later finds them ready.
    void ReadAhead(int width, int height, const std::function<void()>& draw);
    /// Returns once the device has really drawn all that was asked of it.
    void WaitUntilDrawn();
    /// Starts reading a picture that is likely to be drawn soon, never with more than `largestSide`
    /// pixels a side if that is given.
    void Prefetch(const Sprite& sprite, int largestSide = 0, float drawnAt = 0);
    /// The pictures read ahead for the screen before and not drawn go in a while, unless drawn, and so
    /// do the copies made only for captures.
    void ScreenChanged();
    /// Whether pictures asked for ahead are still being read.
    bool ReadingAhead();
    /// How many picture files drawings have found neither read nor being read ahead, since the start.
    std::size_t PicturesReadForDrawing() const;

private:
    struct State;

    void DrawWhole(const std::function<void()>& draw);

    std::unique_ptr<State> _state;
};

}  // namespace engine
