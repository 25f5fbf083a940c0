/*
 * Keeps channels and scheduled notifications as lists of JSON records in memory, loaded from one
 * file in the constructor. Registering, scheduling and cancelling change the lists and set
 * `_changed`; the file is written only when `Commit` finds that flag set, so a change that isn't
 * followed by a commit is lost at exit. Whether a notification counts as displayed is not stored:
 * it follows from comparing its fire time with the wall clock at the moment of the call.
 */
#include "desktop/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/UntrustedJson.h"

namespace desktop {

namespace {

// 1 MiB (1,048,576 bytes), the limit given to the read at start.
constexpr std::size_t kMaxFileBytes = 1 << 20;

engine::DateTime FireTime(const platform::Record& entry) {
    engine::DateTime time;
    entry.Read("fireTime", time);
    return time;
}

}  // namespace

// With no file, or one that isn't a JSON object, both lists stay empty and `_lastId` stays 0, so
// the first id handed out is 1.
DesktopNotifications::DesktopNotifications(const std::string& dataFolder)
    : _path(dataFolder + "/notifications.json") {
    const auto bytes = platform::Files::Read(_path, kMaxFileBytes);
    if (!bytes) return;
    const auto document = platform::UntrustedJson::Parse(std::string(bytes->begin(), bytes->end()));
    if (!document || !document->is_object()) {
        engine::Log::Warning("Ignored {}: it is unreadable", _path);
        return;
    }
    const platform::Record file(*document);
    file.Read("channels", _channels);
    file.Read("scheduled", _scheduled);
    file.Read("lastId", _lastId);
}

void DesktopNotifications::RequestPermission(engine::Callback<Permission> done) {
    platform::Answer(done, Permission::Allowed);
}

void DesktopNotifications::RegisterChannel(const platform::NotificationChannel& channel) {
    // Registering an id again replaces its entry, which moves to the end of the list. Entries
    // without a readable id are dropped on the way, since nothing could match them later.
    std::erase_if(_channels, [&](const platform::Record& known) {
        std::string id;
        return !known.Read("id", id) || id == channel.id;
    });
    platform::Record& entry = _channels.emplace_back();
    entry.Write("id", channel.id);
    entry.Write("name", channel.name);
    entry.Write("description", channel.description);
    entry.Write("importance", int(channel.importance));
    _changed = true;
}

void DesktopNotifications::Schedule(const platform::Notification& notification, const std::string& channel) {
    platform::Record& entry = _scheduled.emplace_back();
    // The counter is saved with the lists, so ids go on rising across runs and a cancelled id
    // isn't handed out again: after 7 comes 8, even if 7 was cancelled.
    entry.Write("id", ++_lastId);
    entry.Write("channel", channel);
    entry.Write("title", notification.title);
    entry.Write("text", notification.text);
    entry.Write("fireTime", notification.fireTime);
    entry.Write("fireUnixTime", notification.fireTime.ToUnix());
    // No key is written for a notification that doesn't repeat; `Posted` takes the missing key to
    // mean just that.
    if (notification.repeatSeconds) entry.Write("repeatSeconds", *notification.repeatSeconds);
    entry.Write("smallIcon", notification.smallIcon);
    entry.Write("largeIcon", notification.largeIcon);
    entry.Write("intentData", notification.intentData);
    _changed = true;
}

void DesktopNotifications::CancelScheduled() {
    // Those that are due have been shown, and stay until they are cleared.
    const engine::DateTime now = engine::WallClock::Now();
    // Strictly later than now, while `CancelDisplayed` takes the rest with `<=`: an entry due at
    // exactly this moment counts as displayed, and no entry falls to both or to neither.
    std::erase_if(_scheduled, [&](const platform::Record& entry) { return FireTime(entry) > now; });
    _changed = true;
}

void DesktopNotifications::CancelDisplayed() {
    const engine::DateTime now = engine::WallClock::Now();
    std::erase_if(_scheduled, [&](const platform::Record& entry) { return FireTime(entry) <= now; });
    _changed = true;
}

std::vector<platform::PostedNotification> DesktopNotifications::Posted() const {
    std::vector<platform::PostedNotification> posted;
    for (const platform::Record& entry : _scheduled) {
        platform::PostedNotification& item = posted.emplace_back();
        entry.Read("id", item.id);
        entry.Read("channel", item.channel);
        entry.Read("title", item.notification.title);
        entry.Read("text", item.notification.text);
        item.notification.fireTime = FireTime(entry);
        // Read into a plain number first, so that the optional stays empty when the entry has no
        // repeat.
        double repeat = 0;
        if (entry.Read("repeatSeconds", repeat)) item.notification.repeatSeconds = repeat;
        entry.Read("smallIcon", item.notification.smallIcon);
        entry.Read("largeIcon", item.notification.largeIcon);
        entry.Read("intentData", item.notification.intentData);
    }
    return posted;
}

std::vector<platform::NotificationChannel> DesktopNotifications::Channels() const {
    std::vector<platform::NotificationChannel> channels;
    for (const platform::Record& entry : _channels) {
        platform::NotificationChannel& channel = channels.emplace_back();
        entry.Read("id", channel.id);
        entry.Read("name", channel.name);
        entry.Read("description", channel.description);
        int importance = int(channel.importance);
        entry.Read("importance", importance);
        channel.importance = platform::NotificationChannel::Importance(importance);
    }
    return channels;
}

void DesktopNotifications::Commit() {
    // A failed write is not tried again: the schedule is made afresh at every start.
    if (!std::exchange(_changed, false)) return;
    platform::Record file;
    file.Write("channels", _channels);
    file.Write("scheduled", _scheduled);
    file.Write("lastId", _lastId);
    platform::Files::Write(_path, platform::UntrustedJson::Dump(file.Json(), 2));
}

}  // namespace desktop
