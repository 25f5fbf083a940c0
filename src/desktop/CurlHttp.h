#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Http.h"

namespace desktop {

/// HTTP on libcurl, without threads of ours: open requests move on whenever `Poll` is called.
class CurlHttp : public platform::Http {
public:
    /// With a `sandbox`, requests reach loopback only, and only while that device is online.
    explicit CurlHttp(std::shared_ptr<platform::Device> sandbox = nullptr);
    /// Drops the open requests without an answer.
    ~CurlHttp() override;

    void Get(const std::string& url, Done done) override;
    void PostJson(const std::string& url, const std::string& json, Done done) override;
    bool Probe(const std::string& url, int timeoutMs) override;

    /// Never waits.
    void Poll();

private:
    struct Transfer;

    bool MayReach(const std::string& url) const;
    void Start(const std::string& url, const std::string* json, Done done);

    std::shared_ptr<platform::Device> _sandbox;
    void* _multi = nullptr;  ///< Made by the first request; most runs have none.
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace desktop
