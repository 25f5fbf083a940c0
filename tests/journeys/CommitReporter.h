#pragma once

#include <string>

#include "engine/core/System.h"

namespace journeys {

/// Tells another process, through a pipe, what each commit of the save store wrote. Each commit
/// also carries a mark of its own, so that the reader of a store left behind can say which commit it
/// holds: `{"commit": mark, "store": snapshot}` a line. Installed after the platform, so that its
/// hook follows the platform's commit.
class CommitReporter : public engine::System {
public:
    static constexpr char kMarkKey[] = "JourneyCommit";

    /// Marks count on from `firstMark`, and each run gives its own range.
    CommitReporter(int pipe, long firstMark);

    void Commit() override;
    void Tell(const std::string& line);

private:
    int _pipe;
    long _mark;
};

}  // namespace journeys
