#pragma once

namespace support {

/// Ends the test program with `testsResult`, or with a failure if the leak checker (where the program
/// is built with it) finds memory that nothing holds any more.
[[noreturn]] void ExitAfterLeakCheck(int testsResult);

}  // namespace support
