#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::PrintFrom(engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
