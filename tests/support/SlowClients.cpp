#include "tests/support/SlowClients.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

#include "tests/support/LoopbackAddress.h"

namespace varn::test {

namespace {

// A head that never ends: each trickle adds a byte to its last header.
constexpr std::string_view kHeadStart = "POST /launch/api.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

bool sendAll(int fd, std::string_view bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

SlowClients::SlowClients(int port, size_t count, size_t addresses, int firstAddress) {
    const sockaddr_in server = loopbackAddress("127.0.0.1", port);
    clients_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Client client;
        client.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const sockaddr_in from = loopbackAddress(
            "127.0.0." + std::to_string(firstAddress + static_cast<int>(i % std::max<size_t>(addresses, 1))),
            0);
        if (client.fd >= 0 && ::bind(client.fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0) {
            int made = ::connect(client.fd, reinterpret_cast<const sockaddr*>(&server), sizeof server);
            if (made == 0) {
                client.connected = sendAll(client.fd, kHeadStart);
            } else if (errno != EINPROGRESS) {
                _drop(client);
            }
        } else {
            _drop(client);
        }
        clients_.push_back(client);
    }
}

SlowClients::~SlowClients() {
    for (auto& client : clients_) _drop(client);
}

void SlowClients::_drop(Client& client) {
    if (client.fd >= 0) ::close(client.fd);
    client.fd = -1;
    client.connected = false;
}

size_t SlowClients::connect(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        std::vector<pollfd> waiting;
        std::vector<Client*> pending;
        size_t made = 0;
        for (auto& client : clients_) {
            if (client.connected) ++made;
            if (client.fd < 0 || client.connected) continue;
            waiting.push_back({client.fd, POLLOUT, 0});
            pending.push_back(&client);
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (waiting.empty() || left.count() <= 0) return made;
        if (::poll(waiting.data(), waiting.size(), static_cast<int>(left.count())) < 0 && errno != EINTR)
            return made;
        for (size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents == 0) continue;
            Client& client = *pending[i];
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(client.fd, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error != 0 || !sendAll(client.fd, kHeadStart)) {
                _drop(client);
            } else {
                client.connected = true;
            }
        }
    }
}

size_t SlowClients::trickle() {
    size_t open = 0;
    for (auto& client : clients_) {
        if (!client.connected) continue;
        char byte = 0;
        // Anything to read is the server's close (or its refusal before one).
        ssize_t peeked = ::recv(client.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        bool held = peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (held && sendAll(client.fd, "a")) {
            ++open;
        } else {
            _drop(client);
        }
    }
    return open;
}

}  // namespace varn::test
