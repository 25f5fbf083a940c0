#pragma once

#include <string>

/// SQLite's write-ahead log, read as SQLite reads it, without opening the database. SQLite trusts a
/// log up to the last commit whose frames pass their checks and quietly writes over the rest at the
/// next write; this tells whether that rest holds frames of the log's present round, which only
/// damage can have broken. Frames left over from an earlier round are no fault.
namespace platform::WriteAheadLog {

/// Empty when the log at `path` is missing or sound; else what fails, such as "frame 3 fails its checks".
std::string Fault(const std::string& path);

}  // namespace platform::WriteAheadLog
