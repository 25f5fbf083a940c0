#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Attribution.h"

/// What the analytics and attribution services were told, in one list and in order: attribution
/// events carry the prefix "attribution:", user properties "property:".
struct ServiceLog {
    std::vector<std::string> lines;
    std::vector<platform::Parameters> parameters;  ///< Of each line.

    void Add(std::string line, platform::Parameters values = {}) {
        lines.push_back(std::move(line));
        parameters.push_back(std::move(values));
    }
    /// The lines since the last call.
    std::vector<std::string> Take() {
        auto taken = std::vector(lines.begin() + long(_taken), lines.end());
        _taken = lines.size();
        return taken;
    }

private:
    std::size_t _taken = 0;
};

/// Analytics whose readiness a test decides.
class RecordingAnalytics : public platform::Analytics {
public:
    explicit RecordingAnalytics(std::shared_ptr<ServiceLog> log) : _log(std::move(log)) {}

    Dependencies answer = Dependencies::Available;
    int checks = 0;
    std::vector<double> checkTimes;  ///< Scaled game time of each check.

    void CheckDependencies(engine::Callback<Dependencies> done) override;
    void LogEvent(const std::string& name, const platform::Parameters& parameters) override {
        _log->Add(name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _log->Add("property:" + name + "=" + value);
    }

private:
    std::shared_ptr<ServiceLog> _log;
};

class RecordingAttribution : public platform::Attribution {
public:
    explicit RecordingAttribution(std::shared_ptr<ServiceLog> log) : _log(std::move(log)) {}

    std::string devKey, appIdentifier;
    bool started = false;

    void Initialize(const std::string& key, const std::string& identifier, Receiver) override {
        devKey = key;
        appIdentifier = identifier;
    }
    void Start() override { started = true; }
    std::string DeviceId() override { return "device-1"; }
    void SendEvent(const std::string& name, const platform::Parameters& values) override {
        _log->Add("attribution:" + name, values);
    }
    void StartAdRevenue() override {}
    void LogAdRevenue(const AdRevenue& revenue) override {
        _log->Add("attribution:ad_revenue", revenue.extras);
    }

private:
    std::shared_ptr<ServiceLog> _log;
};
