// Loopback peers that misbehave the way real networks do, for the client's failure paths: a port
// that refuses, a port that accepts and never answers, and a server that answers whatever the test
// tells it (a 500, an empty body, binary bytes).
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <utility>

namespace varn::test {

// A loopback socket bound to a free port; listening or not.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (listening && listen(fd_, kBacklog) != 0)) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() {
        if (fd_ >= 0) close(fd_);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static constexpr int kBacklog = 16;
    int fd_ = -1;
    int port_ = 0;
};

// Accepts connections (the kernel completes them from the backlog) and never reads or answers.
class SilentPort : public LoopbackSocket {
public:
    SilentPort() : LoopbackSocket(true) {}
};

// Bound but not listening: every connection is refused.
class RefusingPort : public LoopbackSocket {
public:
    RefusingPort() : LoopbackSocket(false) {}
};

// Answers POST /reply (or the path given) with the status, content type and body set before the
// request.
class CannedServer {
public:
    explicit CannedServer(std::string path = "/reply") : path_(std::move(path)) {
        server_.Post(path_, [this](const httplib::Request&, httplib::Response& res) {
            res.status = status_;
            res.set_content(body_, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is only heard once the server runs.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~CannedServer() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    // Set only while no request is in flight.
    void answer(int status, std::string body) {
        status_ = status;
        body_ = std::move(body);
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return host() + path_; }

private:
    std::string path_;
    httplib::Server server_;
    int port_ = -1;
    int status_ = 200;
    std::string body_;
    std::thread thread_;
};

}  // namespace varn::test
