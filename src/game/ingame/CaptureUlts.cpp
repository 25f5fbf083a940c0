/*
 * Measures a square between two corner points, points a camera at it and draws it. StartCapturing
 * draws and FinishCapturing reads back and scales, so a caller can put them in different frames;
 * DoCapturing runs both in a row. The functions that capture log a failure and return an empty
 * result, while RenderSquare throws. The read-ahead functions compute the same sizes as the
 * drawing they prepare.
 */
#include "game/ingame/CaptureUlts.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace CaptureUlts {

int SquareSide(const engine::Camera& captureCam, const engine::Node& captureCornerPoint,
               const engine::Node& bottomCornerPoint) {
    const engine::Vec2 a = captureCam.WorldToScreen(captureCornerPoint.Position());
    const engine::Vec2 b = captureCam.WorldToScreen(bottomCornerPoint.Position());
    // The fraction is cut off: a distance of 639.6 pixels gives 639. Points less than one pixel
    // apart give 0, which RenderSquare, ReadAhead and StartCapturing treat as nothing to draw.
    return int(glm::distance(a, b));
}

engine::Picture RenderSquare(engine::Camera& captureCam, const engine::Node& captureCornerPoint,
                             const engine::Node& bottomCornerPoint) {
    const int side = SquareSide(captureCam, captureCornerPoint, bottomCornerPoint);
    if (side <= 0) throw std::runtime_error("the corner points coincide");
    engine::Picture full = captureCam.Render(side, side);
    if (full.Empty()) throw std::runtime_error("the camera drew nothing");
    return full;
}

void ReadSquareAhead(const engine::Camera& captureCam, const engine::Node& captureCornerPoint,
                     const engine::Node& bottomCornerPoint) {
    const int side = SquareSide(captureCam, captureCornerPoint, bottomCornerPoint);
    captureCam.ReadAhead(side, side);
}

void ReadAhead(engine::Camera& captureCam, engine::Vec2 cameraPos, const engine::Node& captureCornerPoint,
               const engine::Node& bottomCornerPoint) {
    const float worldSide = glm::distance(captureCornerPoint.Position(), bottomCornerPoint.Position());
    // Measured before the camera is changed, as in StartCapturing; otherwise the side read ahead
    // would differ from the side drawn later.
    const int side = SquareSide(captureCam, captureCornerPoint, bottomCornerPoint);
    if (side <= 0 || worldSide <= 0) return;
    engine::Node& cameraNode = captureCam.GetNode();
    const engine::Vec2 position = cameraNode.LocalPosition();
    const float size = captureCam.orthographicSize;
    cameraNode.SetLocalPosition(cameraPos);
    // The orthographic size is half the height of the view, so a square 8 units high needs 4 to
    // fill the picture.
    captureCam.orthographicSize = worldSide / 2;
    captureCam.ReadAhead(side, side);
    cameraNode.SetLocalPosition(position);
    captureCam.orthographicSize = size;
}

engine::Picture DoCapturing(engine::Camera& captureCam, engine::Vec2 cameraPos,
                            const engine::Node& captureCornerPoint, const engine::Node& bottomCornerPoint) {
    engine::PendingPicture drawn =
        StartCapturing(captureCam, cameraPos, captureCornerPoint, bottomCornerPoint);
    // An empty result has been logged in full by StartCapturing; passing it on would log the
    // failure twice.
    return drawn.Empty() ? engine::Picture{} : FinishCapturing(std::move(drawn));
}

engine::PendingPicture StartCapturing(engine::Camera& captureCam, engine::Vec2 cameraPos,
                                      const engine::Node& captureCornerPoint,
                                      const engine::Node& bottomCornerPoint) {
    engine::Node& cameraNode = captureCam.GetNode();
    engine::PendingPicture drawn;
    try {
        // The pixel side is measured as the camera sees the square before it is moved, as the world side.
        const float worldSide = glm::distance(captureCornerPoint.Position(), bottomCornerPoint.Position());
        const int side = SquareSide(captureCam, captureCornerPoint, bottomCornerPoint);
        if (side <= 0 || worldSide <= 0) throw std::runtime_error("the corner points coincide");
        // The camera keeps this position and size after the capture, whereas ReadAhead puts the
        // old ones back.
        cameraNode.SetLocalPosition(cameraPos);
        captureCam.orthographicSize = worldSide / 2;
        cameraNode.SetActive(true);
        drawn = captureCam.RenderLater(side, side);
        if (drawn.Empty()) throw std::runtime_error("the camera drew nothing");
    } catch (const std::exception& error) {
        engine::Log::Error("Capture failed: {}", error.what());
        drawn = {};
    }
    // Placed after the catch so that the camera's node is switched off after a failed capture as
    // well.
    cameraNode.SetActive(false);
    // The closing log line comes once per capture: here after a failure, otherwise from
    // FinishCapturing.
    if (drawn.Empty()) engine::Log::Info("Capture finally");  // else as it is read back
    return drawn;
}

engine::Picture FinishCapturing(engine::PendingPicture drawn) {
    engine::Picture picture;
    try {
        const engine::Picture full = engine::Engine::Use<engine::Graphics>().ReadBack(std::move(drawn));
        if (full.Empty()) throw std::runtime_error("the picture could not be read back");
        // The drawn side depends on the screen, the result does not: 639 pixels become 512.
        picture = Resize(full, kPictureSide, kPictureSide);
    } catch (const std::exception& error) {
        engine::Log::Error("Capture failed: {}", error.what());
        picture = {};
    }
    engine::Log::Info("Capture finally");
    return picture;
}

engine::Picture Resize(const engine::Picture& texture2D, int targetX, int targetY) {
    return texture2D.Resized(targetX, targetY);
}

}  // namespace CaptureUlts
