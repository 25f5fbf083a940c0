#include <dlfcn.h>
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "support/LeakCheck.h"

// Mesa's drivers keep a few allocations until the process ends and are unloaded before the leak check
// runs, which leaves reports without a name. Keeping them loaded lets these lines name and pass them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:kms_swrast_dri.so\nleak:libglapi.so\n"
           "leak:libLLVM\nleak:libGLESv2.so\nleak:libEGL.so\n";
}

namespace {

void* KeepLoaded(const char* library) {
    return dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

void KeepDriversLoaded() {
    for (const char* library : {"libEGL.so.1", "libGLESv2.so.2", "libglapi.so.0"}) KeepLoaded(library);
    // Mesa's EGL loads its drivers from the "dri" folder beside itself, whatever the machine's
    // architecture.
    char folder[PATH_MAX];
    void* mesa = KeepLoaded("libEGL_mesa.so.0");
    if (mesa && dlinfo(mesa, RTLD_DI_ORIGIN, folder) == 0) {
        KeepLoaded((std::string(folder) + "/dri/swrast_dri.so").c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KeepDriversLoaded();
    engine::Log::PrintFrom(engine::Log::Level::Error);
    testing::InitGoogleMock(&argc, argv);
    support::ExitAfterLeakCheck(RUN_ALL_TESTS());
}
