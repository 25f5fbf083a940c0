#pragma once

#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/RemoteVariableInfo.h"

/// The remote values in force: those of the last successful fetch, of this run or an earlier one, or
/// else the defaults. Nothing waits for the fetch, so ask at every use instead of keeping a copy.
class RemoteConfigControl : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigControl> Instance;
    /// Raised at the end of every fetch, successful or not.
    static inline engine::Event<> OnFetchDone;

    /// `T` is the key's type: `bool`, `double`, `std::int64_t` or `std::string`; the defaults file is
    /// checked for it at start. Without an instance it gives the default.
    template <class T>
    static T GetValue(EnumRemoteVarible typeRemoteVarible) {
        return std::get<T>(Variable(typeRemoteVarible).GetValue());
    }

    /// Hands the defaults to the service and fetches. Runs when the analytics service is ready.
    void Init();
    void FetchDataAsync();

private:
    static const RemoteVariableInfo& Variable(EnumRemoteVarible key);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FetchComplete(const platform::RemoteConfig::FetchResult& result);
    void OnActivated(engine::DateTime fetchTime);
    void RefrectProperties();

    std::vector<RemoteVariableInfo> _remoteVariables;  ///< By `EnumRemoteVarible`.
};
