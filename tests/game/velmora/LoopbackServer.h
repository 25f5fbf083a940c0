#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>

/// A real HTTP server on 127.0.0.1, on a port of its own, answering on its own thread.
class LoopbackServer {
public:
    LoopbackServer() : port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    const int port;

private:
    std::thread _thread;
};

/// A port on which nothing listens: connections are refused.
int ClosedPort();

/// A port that takes connections and never answers them, for as long as it lives.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();

    int port = 0;

private:
    int _socket = -1;
};
