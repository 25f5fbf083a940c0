#include "journeys/CommitReporter.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "journeys/StoreSnapshot.h"
#include "platform/Platform.h"

namespace journeys {

CommitReporter::CommitReporter(int pipe, long firstMark) : _pipe(pipe), _mark(firstMark) {
    platform::Store().Save(kMarkKey, std::int64_t(_mark));
}

void CommitReporter::Commit() {
    // The platform has just written: the store now holds this mark and this snapshot.
    Tell(nlohmann::json{{"commit", _mark}, {"store", StoreSnapshot()}}.dump());
    platform::Store().Save(kMarkKey, std::int64_t(++_mark));  // goes with the next commit
}

void CommitReporter::Tell(const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = write(_pipe, text.data() + sent, text.size() - sent);
        if (wrote <= 0) return;
        sent += std::size_t(wrote);
    }
}

}  // namespace journeys
