#include "tools/services/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr size_t kReadChunk = 64 * 1024;
// Bodies up to this size (every form the game sends) are not counted in flight: the connection
// limit bounds them.
constexpr size_t kUncountedBodyBytes = 16 * 1024;
// A connection serves this many requests, then closes, so that none is held for ever.
constexpr int kMaxRequestsPerConnection = 100;

void closeSocket(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string addressText(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) return "?";
    return text;
}

}  // namespace

HttpFront::HttpFront(Limits limits, Handler handler, Rejection rejection)
    : limits_(limits), handler_(std::move(handler)), rejection_(std::move(rejection)) {
    int pipeFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead_ = pipeFds[0];
        wakeWrite_ = pipeFds[1];
    }
}

HttpFront::~HttpFront() {
    stop();
    for (auto& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
    for (auto& [id, c] : connections_) closeSocket(c.fd);
    closeSocket(listenFd_);
    closeSocket(wakeRead_);
    closeSocket(wakeWrite_);
}

int HttpFront::bind(const std::string& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr) != 1) return -1;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    socklen_t length = sizeof socketAddress;
    // The kernel's largest backlog: clients connecting together wait there instead of being reset.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&socketAddress), &length) != 0) {
        log("services: cannot listen on %s:%d: %s", address.c_str(), port, std::strerror(errno));
        ::close(fd);
        return -1;
    }
    closeSocket(listenFd_);
    listenFd_ = fd;
    localAddress_ = address;
    localPort_ = ntohs(socketAddress.sin_port);
    return localPort_;
}

bool HttpFront::run() {
    if (listenFd_ < 0 || wakeRead_ < 0) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return true;
    }
    for (size_t i = 0; i < std::max<size_t>(limits_.workers, 1); ++i)
        workers_.emplace_back([this] { _work(); });
    _loop();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (auto& worker : workers_) worker.join();
    workers_.clear();
    for (auto& [id, c] : connections_) closeSocket(c.fd);
    connections_.clear();
    perAddress_.clear();
    return true;
}

void HttpFront::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    if (wakeWrite_ >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    }
}

void HttpFront::_work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            jobReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Reply reply = handler_(job.request);
        // The request's bytes go before the front counts them out of flight.
        job.request = Request();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_.push_back({job.id, std::move(reply)});
        }
        char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    }
}

void HttpFront::_loop() {
    std::vector<pollfd> polled;
    std::vector<uint64_t> polledIds;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
        }
        polled.clear();
        polledIds.clear();
        polled.push_back({wakeRead_, POLLIN, 0});
        bool listening = connections_.size() < limits_.maxConnections;
        // At the limit, new connections wait in the kernel's backlog.
        if (listening) polled.push_back({listenFd_, POLLIN, 0});
        for (const auto& [id, c] : connections_) {
            short events = 0;
            if (c.phase == Phase::kIdle || c.phase == Phase::kReading || c.phase == Phase::kDraining ||
                c.phase == Phase::kLingering) {
                events = POLLIN;
            } else if (c.phase == Phase::kWriting) {
                events = POLLOUT;
            }
            if (events == 0) continue;
            polled.push_back({c.fd, events, 0});
            polledIds.push_back(id);
        }
        int ready = ::poll(polled.data(), polled.size(), _pollTimeoutMs(Clock::now()));
        if (ready < 0 && errno != EINTR) {
            log("services: poll failed: %s", std::strerror(errno));
            return;
        }
        Clock::time_point now = Clock::now();
        if (polled[0].revents & POLLIN) {
            char drain[256];
            while (::read(wakeRead_, drain, sizeof drain) > 0) {
            }
            _takeReplies(now);
        }
        size_t first = listening ? 2 : 1;
        if (listening && (polled[1].revents & POLLIN)) _accept(now);
        for (size_t i = first; i < polled.size(); ++i) {
            if (polled[i].revents == 0) continue;
            uint64_t id = polledIds[i - first];
            auto found = connections_.find(id);
            if (found == connections_.end()) continue;
            Connection& c = found->second;
            if (c.phase == Phase::kWriting) {
                _write(id, c, now);
            } else {
                _read(id, c, now);
            }
        }
        _expire(now);
        // Bodies counted out of flight by a reply or a close make room for the ones waiting.
        _admitParked();
    }
}

int HttpFront::_pollTimeoutMs(Clock::time_point now) const {
    bool any = false;
    Clock::time_point earliest;
    for (const auto& [id, c] : connections_) {
        if (c.phase == Phase::kBusy) continue;
        if (!any || c.deadline < earliest) earliest = c.deadline;
        any = true;
    }
    if (!any) return -1;
    if (earliest <= now) return 0;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(earliest - now).count() + 1;
    return static_cast<int>(std::min<long long>(ms, 60 * 1000));
}

void HttpFront::_accept(Clock::time_point now) {
    while (connections_.size() < limits_.maxConnections) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        int fd =
            ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        std::string address = addressText(peer);
        size_t& open = perAddress_[address];
        if (open >= limits_.maxConnectionsPerAddress) {
            log("services: connection from %s refused: %zu open from that address", address.c_str(), open);
            ::close(fd);
            continue;
        }
        ++open;
        int on = 1;
        // Small replies go out at once instead of waiting for the peer's delayed acknowledgement.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Connection c;
        c.fd = fd;
        c.address = std::move(address);
        c.port = ntohs(peer.sin_port);
        c.phase = Phase::kReading;
        c.deadline = now + std::chrono::seconds(limits_.requestSeconds);
        connections_.emplace(nextId_++, std::move(c));
    }
}

void HttpFront::_read(uint64_t id, Connection& c, Clock::time_point now) {
    size_t want = kReadChunk;
    if (c.phase == Phase::kDraining) {
        want = static_cast<size_t>(std::min<uint64_t>(c.discard, kReadChunk));
    } else if (c.phase != Phase::kLingering && c.framed) {
        want =
            std::min(kReadChunk, c.frame.headBytes + static_cast<size_t>(c.frame.bodyBytes) - c.input.size());
    } else if (c.phase != Phase::kLingering) {
        // One byte past the limit tells a head that is too long.
        want =
            std::min(kReadChunk, limits_.maxHeadBytes + 1 - std::min(c.input.size(), limits_.maxHeadBytes));
    }
    char buffer[kReadChunk];
    ssize_t count = ::recv(c.fd, buffer, std::max<size_t>(want, 1), 0);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (count <= 0) {
        // The client went away, or is done with a connection that closes.
        _close(id);
        return;
    }
    auto received = static_cast<size_t>(count);
    switch (c.phase) {
        case Phase::kLingering:
            return;
        case Phase::kDraining:
            c.discard -= std::min<uint64_t>(c.discard, received);
            if (c.discard == 0) _dispatch(id, c);
            return;
        case Phase::kIdle:
            c.phase = Phase::kReading;
            c.deadline = now + std::chrono::seconds(limits_.requestSeconds);
            break;
        default:
            break;
    }
    c.input.append(buffer, received);
    _advance(id, c, now);
}

void HttpFront::_advance(uint64_t id, Connection& c, Clock::time_point now) {
    if (!c.framed) {
        c.frame = frameRequest(c.input, limits_.maxHeadBytes);
        if (c.frame.state == RequestFrame::State::kIncomplete) return;
        if (c.frame.state == RequestFrame::State::kRejected) {
            log("services: request from %s turned away: status %d", c.address.c_str(), c.frame.status);
            _reject(c, c.frame.status, now);
            return;
        }
        c.framed = true;
        size_t bodyRead = std::min<size_t>(c.input.size() - c.frame.headBytes, c.frame.bodyBytes);
        if (c.frame.bodyBytes > limits_.maxBodyBytes) {
            // Read and dropped, so that the client hears the answer instead of a reset.
            c.discard = c.frame.bodyBytes - bodyRead;
            c.input.resize(c.frame.headBytes);
            c.frame.bodyBytes = 0;
            c.closeAfterWrite = true;
            if (c.discard == 0) {
                _dispatch(id, c);
            } else {
                c.phase = Phase::kDraining;
            }
            return;
        }
        auto body = static_cast<size_t>(c.frame.bodyBytes);
        if (body > kUncountedBodyBytes) {
            if (inFlight_ > 0 && inFlight_ + body > limits_.maxBodyBytesInFlight) {
                c.phase = Phase::kParked;
                parked_.push_back(id);
                return;
            }
            inFlight_ += body;
            c.reserved = body;
            c.input.reserve(c.frame.headBytes + body);
        }
        c.phase = Phase::kReading;
    }
    if (c.input.size() >= c.frame.headBytes + c.frame.bodyBytes) _dispatch(id, c);
}

void HttpFront::_dispatch(uint64_t id, Connection& c) {
    size_t length = std::min(c.input.size(), c.frame.headBytes + static_cast<size_t>(c.frame.bodyBytes));
    Request request;
    if (length == c.input.size()) {
        // The common case: the buffer goes to the worker whole, and nothing of it stays here.
        request.bytes = std::move(c.input);
        c.input = std::string();
    } else {
        request.bytes = c.input.substr(0, length);
        c.input.erase(0, length);
        c.input.shrink_to_fit();
    }
    request.remoteAddress = c.address;
    request.remotePort = c.port;
    request.closeAfter = c.closeAfterWrite || ++c.requests >= kMaxRequestsPerConnection;
    c.closeAfterWrite = request.closeAfter;
    c.framed = false;
    c.phase = Phase::kBusy;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({id, std::move(request)});
    }
    jobReady_.notify_one();
}

void HttpFront::_reject(Connection& c, int status, Clock::time_point now) {
    c.output = rejection_(status);
    c.written = 0;
    c.input.clear();
    c.closeAfterWrite = true;
    c.phase = Phase::kWriting;
    c.deadline = now + std::chrono::seconds(limits_.requestSeconds);
}

void HttpFront::_takeReplies(Clock::time_point now) {
    std::vector<Done> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done.swap(done_);
    }
    for (auto& [id, reply] : done) {
        auto found = connections_.find(id);
        if (found == connections_.end()) continue;
        Connection& c = found->second;
        _release(c);
        c.output = std::move(reply.bytes);
        c.written = 0;
        c.closeAfterWrite = c.closeAfterWrite || reply.close;
        c.phase = Phase::kWriting;
        c.deadline = now + std::chrono::seconds(limits_.requestSeconds);
        _write(id, c, now);
    }
}

void HttpFront::_release(Connection& c) {
    inFlight_ -= std::min(inFlight_, c.reserved);
    c.reserved = 0;
}

void HttpFront::_admitParked() {
    while (!parked_.empty()) {
        uint64_t id = parked_.front();
        auto found = connections_.find(id);
        if (found == connections_.end() || found->second.phase != Phase::kParked) {
            parked_.pop_front();
            continue;
        }
        Connection& c = found->second;
        auto body = static_cast<size_t>(c.frame.bodyBytes);
        // In the order they came: a large body is not passed by smaller ones for ever.
        if (inFlight_ > 0 && inFlight_ + body > limits_.maxBodyBytesInFlight) return;
        parked_.pop_front();
        inFlight_ += body;
        c.reserved = body;
        c.input.reserve(c.frame.headBytes + body);
        c.phase = Phase::kReading;
        if (c.input.size() >= c.frame.headBytes + c.frame.bodyBytes) _dispatch(id, c);
    }
}

void HttpFront::_write(uint64_t id, Connection& c, Clock::time_point now) {
    while (c.written < c.output.size()) {
        ssize_t sent = ::send(c.fd, c.output.data() + c.written, c.output.size() - c.written, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (sent <= 0) {
            _close(id);
            return;
        }
        c.written += static_cast<size_t>(sent);
    }
    _finishWrite(id, c, now);
}

void HttpFront::_finishWrite(uint64_t id, Connection& c, Clock::time_point now) {
    c.output.clear();
    c.output.shrink_to_fit();
    c.written = 0;
    if (c.closeAfterWrite) {
        // The client reads the reply before the close: what it still sends is read and dropped for
        // a moment, so that the reply is not lost to a reset.
        ::shutdown(c.fd, SHUT_WR);
        c.input.clear();
        c.phase = Phase::kLingering;
        c.deadline = now + std::chrono::seconds(limits_.keepAliveSeconds);
        return;
    }
    c.phase = Phase::kIdle;
    c.deadline = now + std::chrono::seconds(limits_.keepAliveSeconds);
    if (!c.input.empty()) {
        // The client sent its next request before this reply.
        c.phase = Phase::kReading;
        c.deadline = now + std::chrono::seconds(limits_.requestSeconds);
        _advance(id, c, now);
    }
}

void HttpFront::_expire(Clock::time_point now) {
    std::vector<uint64_t> expired;
    for (const auto& [id, c] : connections_) {
        if (c.phase != Phase::kBusy && c.deadline <= now) expired.push_back(id);
    }
    for (uint64_t id : expired) {
        const Connection& c = connections_.at(id);
        if (c.phase == Phase::kReading || c.phase == Phase::kDraining || c.phase == Phase::kParked) {
            log("services: connection from %s closed: request not whole within %d s", c.address.c_str(),
                limits_.requestSeconds);
        } else if (c.phase == Phase::kWriting) {
            log("services: connection from %s closed: reply not taken within %d s", c.address.c_str(),
                limits_.requestSeconds);
        }
        _close(id);
    }
}

void HttpFront::_close(uint64_t id) {
    auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& c = found->second;
    // A request with a worker keeps its place until the reply comes back.
    if (c.phase == Phase::kBusy) return;
    _release(c);
    closeSocket(c.fd);
    auto open = perAddress_.find(c.address);
    if (open != perAddress_.end() && --open->second == 0) perAddress_.erase(open);
    connections_.erase(found);
}

}  // namespace services
