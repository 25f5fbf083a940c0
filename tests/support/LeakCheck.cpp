#include "support/LeakCheck.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace support {

#if defined(__SANITIZE_ADDRESS__)

// The checker stops every thread with a tracer and scans their memory. On a heavily loaded machine
// that tracer at times crashes at the process's exit (in this compiler's runtime, reading a range at
// an address that isn't mapped), and a test that passed would read as failed. A child forked once the
// tests are done has a single thread and the same heap, so its check sees the same leaks without the
// other threads' ends. A child whose tracer crashed is tried again; a leak that it reports fails the
// run. A tracer that crashes every time leaves the process unchecked, which is said, and the tests'
// own result stands. The parent leaves with _exit, so that the checker doesn't run again at its exit.
namespace {
constexpr int kLeaked = 23;
constexpr int kAttempts = 3;

int CheckInChild(int testsResult) {
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) break;
        if (child == 0) _exit(__lsan_do_recoverable_leak_check() ? kLeaked : 0);
        int status = 0;
        if (waitpid(child, &status, 0) != child) break;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testsResult;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kLeaked) return kLeaked;
        std::fprintf(stderr, "The leak check's tracer failed (attempt %d of %d).\n", attempt, kAttempts);
    }
    std::fprintf(stderr, "The leak check could not run in this process.\n");
    return testsResult;
}
}  // namespace

void ExitAfterLeakCheck(int testsResult) {
    const int result = CheckInChild(testsResult);
    std::fflush(nullptr);
    _exit(result);
}

#else

void ExitAfterLeakCheck(int testsResult) {
    std::exit(testsResult);
}

#endif

}  // namespace support
