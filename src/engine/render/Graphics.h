#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

struct SDL_Window;

namespace engine {

class Camera;
class Drawable;
class Renderer;

/// Draws the frame: each camera's view, then the host's overlay. Reach it with
/// `Engine::Use<Graphics>()`. The graphics device is opened by the first drawing, so a run that
/// draws nothing needs none.
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    /// Shows the frames in a window, scaled and centred; without one they are drawn off screen.
    /// The window must outlive the engine. Throws if it cannot be drawn into.
    void AttachWindow(SDL_Window* window);
    /// Turns a mouse event's position (from the window's top left) into a screen position.
    Vec2 WindowToScreen(Vec2 point) const;

    /// Drawn after all cameras, in screen pixels from the bottom left.
    void SetOverlay(std::function<void(Renderer&)> overlay);

    /// Draws and shows a frame. The host may call it by itself while the app is paused.
    void Draw() override;
    /// Draws the present state of things into a picture of the screen's size.
    Picture Screenshot();
    /// Returns once the last frame is really finished, for whoever times it.
    void WaitUntilDrawn();
    /// Reads the pictures of a screen that is likely to come next, so that its first frame needn't
    /// wait for them. Before the first drawing, they wait for it.
    /// Those that will be drawn at `drawnAt` screen pixels a picture's pixel, where that is known, are
    /// made ready for it as soon as they are read.
    void Prefetch(std::initializer_list<std::string_view> pictures, float drawnAt = 0);
    /// A picture that is never drawn with more than `largestSide` pixels a side, if that is given,
    /// keeps no larger copy meanwhile.
    void Prefetch(const Sprite& picture, int largestSide = 0);
    struct Ahead {
        Sprite picture;
        int largestSide = 0;
        float drawnAt = 0;
    };
    /// Those asked for ahead that wait for the first drawing, in the order asked: all of them in a run
    /// that draws nothing, as a test's.
    const std::vector<Ahead>& WaitingToBeRead() const { return _prefetch; }
    /// How many picture files drawings have found neither read nor being read ahead, and waited for.
    std::size_t PicturesReadForDrawing() const;
    /// Whether pictures asked for ahead are still being read: a capture drawn meanwhile would wait.
    bool ReadingAhead();
    /// The pixels of a picture that a camera drew to be read later; empty if it is. Between frames.
    Picture ReadBack(PendingPicture picture);

private:
    friend class Camera;
    friend class Drawable;

    Renderer& GetRenderer();
    void PassOnPrefetch();
    void DrawCameras();
    void DrawView(const Camera& camera, float aspect);

    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::function<void(Renderer&)> _overlay;
    std::vector<Camera*> _cameras;      ///< The enabled ones; each takes itself out.
    std::vector<Drawable*> _drawables;  ///< Likewise.
    std::vector<Ahead> _prefetch;
    std::uint64_t _drawnScene = 0;  ///< The scene of the last frame drawn, counted by `ScenesMade`.
};

}  // namespace engine
