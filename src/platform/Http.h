#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

struct HttpResponse {
    std::string error;  ///< Why the request failed; a status of 400 or above is a failure too.
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// Requests over http and https. Redirects are followed, and an answer over 1 MB is a failure.
class Http {
public:
    using Done = engine::Callback<const HttpResponse&>;

    virtual ~Http() = default;

    virtual void Get(const std::string& url, Done done) = 0;
    virtual void PostJson(const std::string& url, const std::string& json, Done done) = 0;
    /// Blocks until a GET is answered or the time is up. True for a status below 400; the body is not read.
    virtual bool Probe(const std::string& url, int timeoutMs) = 0;
};

}  // namespace platform
