/*
 * Draws the enabled cameras' views and then the overlay, either as a frame or into a picture.
 * GetRenderer makes the renderer on first need and hands it the prefetch requests queued until
 * then. DrawCameras and DrawView use _renderer directly, so they run only within a drawing that
 * went through GetRenderer.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/Device.h"

namespace engine {

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::AttachWindow(SDL_Window* window) {
    // GetRenderer builds a renderer only where there is none, so without this the old one would go
    // on drawing to its former target.
    _renderer.reset();
    _window = window;
    GetRenderer();
}

Vec2 Graphics::WindowToScreen(Vec2 point) const {
    glm::ivec2 window = Screen::Size();
    if (_window) SDL_GetWindowSize(_window, &window.x, &window.y);
    const Rect fit = FitScreenInto(window);
    // The window's y runs down and the screen's runs up. With a 1000 by 500 screen fitted at (0,
    // 100) to (500, 350), the point (250, 100) becomes (250, 250) and then (500, 500), the middle
    // of the top edge.
    return Vec2(point.x - fit.min.x, fit.max.y - point.y) * Screen::Size() / fit.Size();
}

void Graphics::SetOverlay(std::function<void(Renderer&)> overlay) {
    _overlay = std::move(overlay);
}

void Graphics::Draw() {
    // What home read ahead for its popups waits no longer once a game is up, and home reads it again;
    // what a game's captures drew goes with it, also when the game is played again.
    if (const std::uint64_t scene = SceneManager::ScenesMade(); scene != _drawnScene) {
        // Zero means that no frame has been drawn yet, so the first one doesn't count as a change
        // of screen.
        if (_drawnScene != 0) GetRenderer().ScreenChanged();
        _drawnScene = scene;
    }
    GetRenderer().DrawScreen([this] { DrawCameras(); });
}

Picture Graphics::Screenshot() {
    return GetRenderer().DrawPicture(Screen::Width(), Screen::Height(), [this] {
        // A camera with a fully transparent background clears nothing, so the picture starts out
        // opaque black.
        _renderer->Clear({0, 0, 0, 1});
        DrawCameras();
    });
}

void Graphics::WaitUntilDrawn() {
    if (_renderer) _renderer->WaitUntilDrawn();
}

void Graphics::Prefetch(std::initializer_list<std::string_view> pictures, float drawnAt) {
    for (const std::string_view picture : pictures) _prefetch.push_back({Sprite(picture), 0, drawnAt});
    if (_renderer) PassOnPrefetch();
}

void Graphics::Prefetch(const Sprite& picture, int largestSide) {
    _prefetch.push_back({picture, largestSide});
    if (_renderer) PassOnPrefetch();
}

std::size_t Graphics::PicturesReadForDrawing() const {
    return _renderer ? _renderer->PicturesReadForDrawing() : 0;
}

bool Graphics::ReadingAhead() {
    // Requests still queued count too: until a renderer exists, one waiting request keeps this
    // true.
    return !_prefetch.empty() || (_renderer && _renderer->ReadingAhead());
}

Picture Graphics::ReadBack(PendingPicture picture) {
    return picture.Empty() ? Picture{} : GetRenderer().ReadBack(std::move(picture));
}

void Graphics::PassOnPrefetch() {
    // The queue is emptied as it is handed over, so each request is passed on once.
    for (const Ahead& ahead : std::exchange(_prefetch, {}))
        _renderer->Prefetch(ahead.picture, ahead.largestSide, ahead.drawnAt);
}

Renderer& Graphics::GetRenderer() {
    if (!_renderer) {
        _renderer = std::make_unique<Renderer>(_window);
        PassOnPrefetch();
    }
    return *_renderer;
}

void Graphics::DrawCameras() {
    const Vec2 screen = Screen::Size();
    for (const Camera* camera : _cameras) {
        if (!camera->captureOnly) DrawView(*camera, screen.x / screen.y);
    }
    // DrawView leaves the last camera's view set, so the overlay needs the screen's own again.
    _renderer->SetView({{0, 0}, screen});
    if (_overlay) _overlay(*_renderer);
}

void Graphics::DrawView(const Camera& camera, float aspect) {
    const bool still = camera.stillBelow && camera.backgroundColor.a >= 1;
    if (still) _renderer->BeginBackdrop();
    if (camera.backgroundColor.a > 0) _renderer->Clear(camera.backgroundColor);
    _renderer->SetView(camera.View(aspect));

    // A copy is filtered and sorted, so _drawables keeps its enabling order, which the stable sort
    // preserves among equal orders.
    std::vector<Drawable*> shown = _drawables;
    std::erase_if(shown, [&](const Drawable* drawable) { return !camera.Shows(drawable->GetNode()); });
    std::ranges::stable_sort(shown, {}, &Drawable::sortingOrder);
    for (Drawable* drawable : shown) {
        // With stillBelow at 10 and orders 0, 5, 10 and 20, the backdrop ends before the 10. The
        // call comes again before the 20 and after the loop, so EndBackdrop has to accept repeats.
        if (still && drawable->sortingOrder >= *camera.stillBelow) _renderer->EndBackdrop();
        drawable->Draw(*_renderer, camera);
    }
    if (still) _renderer->EndBackdrop();
}

}  // namespace engine
