#include "game/velmora/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A TCP socket bound to a free port of 127.0.0.1.
int BoundSocket(int& port) {
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return handle;
}

}  // namespace

int ClosedPort() {
    int port = 0;
    close(BoundSocket(port));
    return port;
}

SilentPort::SilentPort() : _socket(BoundSocket(port)) {
    listen(_socket, 8);  // the kernel completes connections; nobody ever reads them
}

SilentPort::~SilentPort() {
    close(_socket);
}
