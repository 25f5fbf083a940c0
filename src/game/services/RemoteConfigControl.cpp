/*
 * Starts from the values cached in the save store and replaces them once a fetch has been
 * activated. The ready event leads to `Init`, which hands over the defaults and fetches.
 * `FetchComplete` then raises `OnFetchDone` itself or, after a success, leaves that to
 * `OnActivated`, which first copies the service's texts into `_remoteVariables` and the save
 * store.
 */
#include "game/services/RemoteConfigControl.h"

#include <map>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "game/services/FirebaseManager.h"
#include "platform/Platform.h"

using FetchResult = platform::RemoteConfig::FetchResult;

// Before `Awake` has set `Instance`, the answer comes from the shipped content, which still holds
// the defaults because `LoadData` runs only on the instance's copy.
const RemoteVariableInfo& RemoteConfigControl::Variable(EnumRemoteVarible key) {
    if (Instance) return Instance->_remoteVariables[std::size_t(key)];
    return engine::Content<RemoteVariableInfoSO>().RemoteVariableInfos[std::size_t(key)];
}

void RemoteConfigControl::Awake() {
    Instance = this;
    _remoteVariables = engine::Content<RemoteVariableInfoSO>().RemoteVariableInfos;
    for (RemoteVariableInfo& variable : _remoteVariables) variable.LoadData();
}

void RemoteConfigControl::OnEnable() {
    Listen(FirebaseManager::OnInitDone, &RemoteConfigControl::Init);
}

void RemoteConfigControl::OnDisable() {
    FirebaseManager::OnInitDone.Unsubscribe(this);
}

void RemoteConfigControl::Init() {
    std::map<std::string, RemoteVariableInfo::Value> defaults;
    // The service gets the shipped defaults, not the cached values that `_remoteVariables` may
    // hold by now.
    for (const RemoteVariableInfo& variable : _remoteVariables)
        defaults[variable.Name] = variable.DefaultValue;
    engine::Log::Info("RemoteConfig configured and ready!");
    platform::Get().remoteConfig->SetDefaults(defaults);
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    platform::Get().remoteConfig->Fetch(Bind<const FetchResult&>(&RemoteConfigControl::FetchComplete));
}

void RemoteConfigControl::FetchComplete(const FetchResult& result) {
    switch (result.task) {
        case FetchResult::Task::Canceled:
            engine::Log::Info("Fetch canceled.");
            break;
        case FetchResult::Task::Faulted:
            engine::Log::Info("Fetch encountered an error.");
            break;
        case FetchResult::Task::Completed:
            engine::Log::Info("Fetch completed successfully!");
            break;
    }
    // `task` above is only logged; `status` alone decides whether values are copied.
    switch (result.status) {
        case FetchResult::Status::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
        case FetchResult::Status::Throttled:
            engine::Log::Info("Fetch throttled until {}", result.throttledUntil.ToString());
            break;
        case FetchResult::Status::Error:
            engine::Log::Info("Fetch failed for unknown reason");
            break;
        case FetchResult::Status::Invalid:
            break;
        case FetchResult::Status::Success: {
            // Copied into the closure, because `result` is a reference and may be gone when the
            // activation calls back.
            const engine::DateTime fetchTime = result.fetchTime;
            platform::Get().remoteConfig->Activate(Bind<>([this, fetchTime] { OnActivated(fetchTime); }));
            return;  // the event follows the copy
        }
    }
    OnFetchDone.Raise();
}

void RemoteConfigControl::OnActivated(engine::DateTime fetchTime) {
    engine::Log::Info("Remote data loaded and ready (last fetch time {}).", fetchTime.ToString());
    // The copy comes before the event, so a listener that asks for a value in its handler gets the
    // new one.
    RefrectProperties();
    OnFetchDone.Raise();
}

void RemoteConfigControl::RefrectProperties() {
    const platform::RemoteConfig& service = *platform::Get().remoteConfig;
    for (RemoteVariableInfo& variable : _remoteVariables) {
        // A text that doesn't parse leaves the old value, which the next line then saves again.
        variable.SetValue(service.GetText(variable.Name));
        variable.SaveData();
    }
}
