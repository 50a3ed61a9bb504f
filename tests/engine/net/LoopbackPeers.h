// Loopback peers that misbehave the way real networks do, for the client's failure paths: a port
// that refuses, a port that accepts and never answers, and a server that answers whatever the test
// tells it (a 500, an empty body, binary bytes, a body without a length).
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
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
    int fd() const { return fd_; }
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
            if (!chunked_) {
                res.set_content(body_, "application/octet-stream");
                return;
            }
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t, httplib::DataSink& sink) {
                                                 sink.write(body_.data(), body_.size());
                                                 sink.done();
                                                 return true;
                                             });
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

    // Set only while no request is in flight. A chunked answer does not say its length beforehand.
    void answer(int status, std::string body, bool chunked = false) {
        status_ = status;
        body_ = std::move(body);
        chunked_ = chunked;
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return host() + path_; }

private:
    std::string path_;
    httplib::Server server_;
    int port_ = -1;
    int status_ = 200;
    std::string body_;
    bool chunked_ = false;
    std::thread thread_;
};

// Answers POST /first only once POST /second has been answered, so the request sent first finishes
// last. A /first that waits longer than the bound answers anyway (the test then fails, not hangs).
// Connections close after each answer, so no kept-alive one holds up the stop.
class OutOfOrderServer {
public:
    static constexpr std::chrono::seconds kBound{30};

    OutOfOrderServer() {
        server_.Post("/first", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            secondAnswered_.wait_for(lock, kBound, [this] { return seconds_ > 0; });
            res.set_header("Connection", "close");
            res.set_content("first", "text/plain");
        });
        server_.Post("/second", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Connection", "close");
            res.set_content("second", "text/plain");
        });
        // Counted once the answer is on its way, so /first finishes after it.
        server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            if (req.path != "/second") return;
            std::lock_guard lock(mutex_);
            ++seconds_;
            secondAnswered_.notify_all();
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~OutOfOrderServer() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    OutOfOrderServer(const OutOfOrderServer&) = delete;
    OutOfOrderServer& operator=(const OutOfOrderServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::condition_variable secondAnswered_;
    int seconds_ = 0;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace varn::test
