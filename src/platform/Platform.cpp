#include "platform/Platform.h"

#include <utility>

#include "platform/Toast.h"

namespace platform {

namespace {

/// A disk that refuses a write is left alone for about five seconds, which also spares the log.
constexpr int kCommitsBetweenRetries = 300;

engine::Ref<Platform> current;

}  // namespace

Platform::Platform(Settings appSettings, const std::string& dataFolder, bool savesWritten)
    : settings(std::move(appSettings)), store(dataFolder, savesWritten) {
    current = this;
}

Platform::~Platform() {
    store.Commit();  // the last chance for a write that is waiting to be tried again
}

void Platform::Commit() {
    if (_commitsToSkip > 0) {
        --_commitsToSkip;
    } else if (!store.Commit()) {
        _commitsToSkip = kCommitsBetweenRetries;
        SayProgressCantBeSaved();
    }
}

void Platform::SayProgressCantBeSaved() {
    if (std::exchange(_saidProgressCantBeSaved, true) || !toast) return;
    toast->Show("Your progress can't be saved on this computer");
}

void Platform::OnPause(bool /*paused*/) {
    _commitsToSkip = 0;  // a paused app may be ended without warning
}

Platform& Get() {
    return *current;
}

}  // namespace platform
