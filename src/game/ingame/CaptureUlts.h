#pragma once

#include "engine/core/Node.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/Picture.h"

namespace engine {
class Camera;
}

/// Takes square pictures of a part of the world through a camera kept for that purpose.
namespace CaptureUlts {

inline constexpr int kPictureSide = 512;

/// The square whose side runs from `captureCornerPoint` to `bottomCornerPoint`, seen by `captureCam`
/// placed at `cameraPos` (in its parent's coordinates), at `kPictureSide` pixels a side. The camera
/// is switched on for the picture and off again whatever happens. Empty on failure, which is logged.
engine::Picture DoCapturing(engine::Camera& captureCam, engine::Vec2 cameraPos,
                            const engine::Node& captureCornerPoint, const engine::Node& bottomCornerPoint);
/// The first half of `DoCapturing`: draws the square as it is now and leaves it with the device.
/// Empty on failure, which is logged.
engine::PendingPicture StartCapturing(engine::Camera& captureCam, engine::Vec2 cameraPos,
                                      const engine::Node& captureCornerPoint,
                                      const engine::Node& bottomCornerPoint);
/// The second half, for a later frame: the picture read back, at `kPictureSide` pixels a side.
/// Empty on failure, which is logged.
engine::Picture FinishCapturing(engine::PendingPicture drawn);
/// The full-size picture of the square, with the camera's projection as the scene set it. Throws
/// `std::runtime_error` when nothing can be drawn.
engine::Picture RenderSquare(engine::Camera& captureCam, const engine::Node& captureCornerPoint,
                             const engine::Node& bottomCornerPoint);
/// Reads ahead the pictures that `DoCapturing` with the same arguments would draw, and leaves the
/// camera as it was.
void ReadAhead(engine::Camera& captureCam, engine::Vec2 cameraPos, const engine::Node& captureCornerPoint,
               const engine::Node& bottomCornerPoint);
/// Reads the pictures of that full-size picture ahead, for a `RenderSquare` soon after.
void ReadSquareAhead(const engine::Camera& captureCam, const engine::Node& captureCornerPoint,
                     const engine::Node& bottomCornerPoint);
/// The full-size picture's side, in the camera's screen pixels.
int SquareSide(const engine::Camera& captureCam, const engine::Node& captureCornerPoint,
               const engine::Node& bottomCornerPoint);
engine::Picture Resize(const engine::Picture& texture2D, int targetX, int targetY);

}  // namespace CaptureUlts
