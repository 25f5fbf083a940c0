/*
 * Holds the screen's size and density in one engine system, which Configure overwrites and the
 * other functions read; until it is called they report 540 by 960 at 160.
 */
#include "engine/core/Screen.h"

#include "engine/Engine.h"

namespace engine::Screen {
namespace {

struct Shape : System {
    int width = 540;
    int height = 960;
    float dpi = 160;
};

}  // namespace

int Width() {
    return Engine::Use<Shape>().width;
}

int Height() {
    return Engine::Use<Shape>().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

float Dpi() {
    return Engine::Use<Shape>().dpi;
}

void Configure(int width, int height, float dpi) {
    Shape& shape = Engine::Use<Shape>();
    shape.width = width;
    shape.height = height;
    shape.dpi = dpi;
}

}  // namespace engine::Screen
