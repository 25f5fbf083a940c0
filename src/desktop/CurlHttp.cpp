/*
 * Runs HTTP requests on libcurl in two ways. `Get` and `PostJson` go through `Start`, which queues
 * a `Transfer` on the shared multi handle; nothing moves until `Poll` drives it, answers what has
 * finished and drops it. `Probe` uses a handle of its own and blocks its caller until a final
 * status, an error or the timeout. Both paths ask `MayReach` before any handle is made, and with a
 * sandbox the sockets are checked as well.
 */
#include "desktop/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace desktop {

namespace {

// 1,048,576 bytes. A body of exactly this size still fits; `OnBody` refuses the chunk that would
// pass it.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr long kTimeoutMs = 60'000;
constexpr long kMaxRedirects = 10;
constexpr long kFirstErrorStatus = 400;

// Returns an empty string when the URL doesn't parse, which includes one without a scheme such as
// "example.org/a". `MayReach` turns an empty host down.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    }
    std::string name = host ? host : "";
    curl_free(host);
    return name;
}

/// Keeps a redirect, too, from leaving the machine.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* to) {
    const bool loopback =
        to->family == AF_INET &&
        reinterpret_cast<const sockaddr_in*>(&to->addr)->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
    return loopback ? socket(to->family, to->socktype, to->protocol) : CURL_SOCKET_BAD;
}

}  // namespace

// One request with all that curl needs while it runs. Curl keeps a pointer to this object for the
// body callback, so it must stay at one address: it can't be copied or moved, and the list holds
// it by pointer.
struct CurlHttp::Transfer {
    Transfer(const std::string& url, long timeoutMs, bool loopbackOnly) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // or ending would wait for a slow name server
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (loopbackOnly) {
            // A proxy on loopback would pass the socket check and could carry the request off the
            // machine, so none is used.
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
            curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
        }
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, because curl doesn't copy the header list and may use it for as
        // long as the handle exists.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void AddHeader(const char* line) {
        // The first append turns a null list into a real one, so the handle is given the head
        // again each time.
        headers = curl_slist_append(headers, line);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    platform::HttpResponse Response(CURLcode result) {
        // For a queued request a write error can only come from `OnBody` hitting the size limit.
        // `Probe` also provokes this code, but never calls `Response`.
        if (result == CURLE_WRITE_ERROR) return {.error = "The answer is larger than 1 MB"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        // Curl counts a 404 as a successful transfer, so the status has to be checked separately.
        if (Status() >= kFirstErrorStatus) return {.error = fmt::format("HTTP status {}", Status())};
        return {.body = std::move(body)};
    }

    // Returning 0 from either of these ends the transfer with `CURLE_WRITE_ERROR`.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->body;
        if (received.size() + size > kMaxBodyBytes) return 0;
        received.append(data, size);
        return size;
    }
    static std::size_t HangUpAtFinalStatus(char*, std::size_t, std::size_t size, void* transfer) {
        // 204 / 100 is 2 and 404 / 100 is 4, both final, so the transfer ends there. 302 gives 3
        // and goes on to the redirect's target; 100 gives 1 and the real status is still to come.
        const long kind = static_cast<Transfer*>(transfer)->Status() / 100;
        return kind == 2 || kind >= 4 ? 0 : size;
    }

    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    Done done;
};

CurlHttp::CurlHttp(std::shared_ptr<platform::Device> sandbox) : _sandbox(std::move(sandbox)) {}

CurlHttp::~CurlHttp() {
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last. Without a request there is no multi handle and this loop has nothing to do.
    for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->handle);
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

bool CurlHttp::MayReach(const std::string& url) const {
    const std::string host = HostOf(url);
    if (_sandbox) return _sandbox->IsOnline() && (host == "127.0.0.1" || host == "localhost");
    // Such a name never resolves, so neither a name server nor a proxy need hear of it.
    return !host.empty() && !host.ends_with(".invalid");
}

void CurlHttp::Get(const std::string& url, Done done) {
    Start(url, nullptr, std::move(done));
}

void CurlHttp::PostJson(const std::string& url, const std::string& json, Done done) {
    Start(url, &json, std::move(done));
}

void CurlHttp::Start(const std::string& url, const std::string* json, Done done) {
    if (!MayReach(url)) return platform::Answer(done, platform::HttpResponse{.error = "Can't reach " + url});

    auto transfer = std::make_unique<Transfer>(url, kTimeoutMs, _sandbox != nullptr);
    transfer->done = std::move(done);
    if (json) {
        transfer->AddHeader("Content-Type: application/json");
        // Makes the request a POST and copies the text, since the caller's string need not live
        // until `Poll` sends it.
        curl_easy_setopt(transfer->handle, CURLOPT_COPYPOSTFIELDS, json->c_str());
    }
    if (!_multi) _multi = curl_multi_init();
    curl_multi_add_handle(_multi, transfer->handle);
    _transfers.push_back(std::move(transfer));
}

bool CurlHttp::Probe(const std::string& url, int timeoutMs) {
    if (!MayReach(url)) return false;

    Transfer transfer(url, timeoutMs, _sandbox != nullptr);
    transfer.AddHeader("Connection: close");
    curl_easy_setopt(transfer.handle, CURLOPT_HEADERFUNCTION, &Transfer::HangUpAtFinalStatus);
    curl_easy_setopt(transfer.handle, CURLOPT_HEADERDATA, &transfer);
    // Keeps a proxy's reply to CONNECT out of the header callback, which is there to judge the
    // server's own status.
    curl_easy_setopt(transfer.handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    const CURLcode result = curl_easy_perform(transfer.handle);
    // A write error counts as success here, as it is how the header callback hangs up on purpose.
    // The status then decides: 204 is true, 404 is false.
    return (result == CURLE_OK || result == CURLE_WRITE_ERROR) && transfer.Status() < kFirstErrorStatus;
}

void CurlHttp::Poll() {
    // Also covers the time before the first request, when `_multi` is still null.
    if (_transfers.empty()) return;
    int left = 0;
    curl_multi_perform(_multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        const auto finished = std::ranges::find(_transfers, message->easy_handle, &Transfer::handle);
        Transfer& transfer = **finished;
        // The result is read before the handle is removed, because `message` is no longer valid
        // after that.
        platform::Answer(transfer.done, transfer.Response(message->data.result));
        curl_multi_remove_handle(_multi, transfer.handle);
        _transfers.erase(finished);
    }
}

}  // namespace desktop
