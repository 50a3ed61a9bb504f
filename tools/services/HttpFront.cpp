#include "tools/services/HttpFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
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
// Keys of the two sockets that are not connections; a connection's id starts at 1.
constexpr uint64_t kListenKey = 0;
constexpr uint64_t kWakeKey = UINT64_MAX;
// Open files kept for the rest of the server: its data base and journal, backup files being
// written, the log, the epoll set.
constexpr rlim_t kFilesForTheRest = 64;
// How long accepting rests after the process ran out of files.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr long long kLongestWaitMs = 60 * 1000;

void closeSocket(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string addressText(uint32_t address) {
    in_addr raw{};
    raw.s_addr = address;
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &raw, text, sizeof text)) return "?";
    return text;
}

// What a socket waits for in each phase: a parked body waits in the network and a request with a
// worker waits for its reply, so neither socket is watched.
EventPoll::Interest interestOf(int phase) {
    constexpr EventPoll::Interest kByPhase[] = {
        EventPoll::kReadable,  // kIdle
        EventPoll::kReadable,  // kReading
        EventPoll::kReadable,  // kDraining
        EventPoll::kNone,      // kParked
        EventPoll::kNone,      // kBusy
        EventPoll::kWritable,  // kWriting
        EventPoll::kReadable,  // kLingering
    };
    return kByPhase[phase];
}

// Connections the open-file limit leaves room for.
size_t connectionsWithinFileLimit(size_t wanted) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    rlim_t room =
        files.rlim_cur > kFilesForTheRest * 2 ? files.rlim_cur - kFilesForTheRest : files.rlim_cur / 2;
    if (room >= wanted) return wanted;
    log("services: at most %zu connections at once: the open-file limit is %llu", static_cast<size_t>(room),
        static_cast<unsigned long long>(files.rlim_cur));
    return static_cast<size_t>(room);
}

}  // namespace

HttpFront::HttpFront(Limits limits, Handler handler, Rejection rejection)
    : limits_(limits),
      handler_(std::move(handler)),
      rejection_(std::move(rejection)),
      wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!poll_.valid() || wakeFd_ < 0 ||
        !poll_.change(wakeFd_, kWakeKey, EventPoll::kNone, EventPoll::kReadable)) {
        closeSocket(wakeFd_);
    }
}

HttpFront::~HttpFront() {
    stop();
    for (auto& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
    for (auto& [id, c] : connections_) closeSocket(c.fd);
    closeSocket(listenFd_);
    closeSocket(wakeFd_);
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
    if (listening_) poll_.change(listenFd_, kListenKey, EventPoll::kReadable, EventPoll::kNone);
    listening_ = false;
    closeSocket(listenFd_);
    listenFd_ = fd;
    localAddress_ = address;
    localPort_ = ntohs(socketAddress.sin_port);
    return localPort_;
}

bool HttpFront::run() {
    if (listenFd_ < 0 || wakeFd_ < 0) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return true;
    }
    maxOpen_ = connectionsWithinFileLimit(std::max<size_t>(limits_.maxConnections, 1));
    for (size_t i = 0; i < std::max<size_t>(limits_.workers, 1); ++i)
        workers_.emplace_back([this] { _work(); });
    bool served = _loop();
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
    deadlines_.clear();
    parked_.clear();
    return served;
}

void HttpFront::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    if (wakeFd_ >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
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
        uint64_t one = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
    }
}

bool HttpFront::_loop() {
    std::vector<EventPoll::Event> ready;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return true;
        }
        _listen(Clock::now());
        if (!poll_.wait(_waitMs(Clock::now()), ready)) return false;
        Clock::time_point now = Clock::now();
        for (const auto& event : ready) _event(event, now);
        _expire(now);
        // Bodies counted out of flight by a reply or a close make room for the ones waiting.
        _admitParked();
    }
}

void HttpFront::_event(const EventPoll::Event& event, Clock::time_point now) {
    if (event.key == kWakeKey) {
        uint64_t count = 0;
        [[maybe_unused]] ssize_t ignored = ::read(wakeFd_, &count, sizeof count);
        _takeReplies(now);
        return;
    }
    if (event.key == kListenKey) {
        _accept(now);
        return;
    }
    // A connection closed earlier in the same batch is gone.
    auto found = connections_.find(event.key);
    if (found == connections_.end()) return;
    Connection& c = found->second;
    EventPoll::Interest waiting = interestOf(static_cast<int>(c.phase));
    if (waiting == EventPoll::kWritable) {
        _write(event.key, c, now);
    } else if (waiting == EventPoll::kReadable) {
        _read(event.key, c, now);
    }
}

// At the limit, new connections wait in the kernel's backlog.
void HttpFront::_listen(Clock::time_point now) {
    bool wanted = connections_.size() < maxOpen_ && now >= acceptPausedUntil_;
    if (wanted == listening_) return;
    if (poll_.change(listenFd_, kListenKey, listening_ ? EventPoll::kReadable : EventPoll::kNone,
                     wanted ? EventPoll::kReadable : EventPoll::kNone)) {
        listening_ = wanted;
    }
}

int HttpFront::_waitMs(Clock::time_point now) const {
    std::optional<Clock::time_point> earliest;
    if (!deadlines_.empty()) earliest = deadlines_.begin()->first;
    if (!listening_ && now < acceptPausedUntil_ && (!earliest || acceptPausedUntil_ < *earliest))
        earliest = acceptPausedUntil_;
    if (!earliest) return -1;
    if (*earliest <= now) return 0;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*earliest - now).count() + 1;
    return static_cast<int>(std::min<long long>(ms, kLongestWaitMs));
}

void HttpFront::_accept(Clock::time_point now) {
    while (connections_.size() < maxOpen_) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        int fd =
            ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays in the backlog; trying again at once would spin.
                log("services: cannot accept a connection: %s", std::strerror(errno));
                acceptPausedUntil_ = now + kAcceptPause;
            }
            return;
        }
        uint32_t address = peer.sin_addr.s_addr;
        size_t& open = perAddress_[address];
        if (open >= limits_.maxConnectionsPerAddress) {
            log("services: connection from %s refused: %zu open from that address",
                addressText(address).c_str(), open);
            ::close(fd);
            continue;
        }
        int on = 1;
        // Small replies go out at once instead of waiting for the peer's delayed acknowledgement.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        uint64_t id = nextId_++;
        Connection& c = connections_[id];
        ++open;
        c.fd = fd;
        c.address = address;
        c.port = ntohs(peer.sin_port);
        _enter(id, c, Phase::kReading);
        _setDeadline(id, c, limits_.requestSeconds, now);
        if (c.interest == EventPoll::kNone) _close(id);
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
            _enter(id, c, Phase::kReading);
            _setDeadline(id, c, limits_.requestSeconds, now);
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
            log("services: request from %s turned away: status %d", addressText(c.address).c_str(),
                c.frame.status);
            _reject(id, c, c.frame.status, now);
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
                _enter(id, c, Phase::kDraining);
            }
            return;
        }
        auto body = static_cast<size_t>(c.frame.bodyBytes);
        if (body > kUncountedBodyBytes) {
            if (inFlight_ > 0 && inFlight_ + body > limits_.maxBodyBytesInFlight) {
                _enter(id, c, Phase::kParked);
                parked_.push_back(id);
                return;
            }
            inFlight_ += body;
            c.reserved = body;
            c.input.reserve(c.frame.headBytes + body);
        }
        _enter(id, c, Phase::kReading);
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
    request.remoteAddress = addressText(c.address);
    request.remotePort = c.port;
    request.closeAfter = c.closeAfterWrite || ++c.requests >= kMaxRequestsPerConnection;
    c.closeAfterWrite = request.closeAfter;
    c.framed = false;
    _enter(id, c, Phase::kBusy);
    _setDeadline(id, c, std::nullopt, Clock::time_point());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({id, std::move(request)});
    }
    jobReady_.notify_one();
}

void HttpFront::_reject(uint64_t id, Connection& c, int status, Clock::time_point now) {
    c.output = rejection_(status);
    c.written = 0;
    c.input.clear();
    c.closeAfterWrite = true;
    _enter(id, c, Phase::kWriting);
    _setDeadline(id, c, limits_.requestSeconds, now);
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
        // Most replies go out whole at once; the socket is watched, and the reply given its
        // deadline, only when it does not take them.
        c.phase = Phase::kWriting;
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
        _enter(id, c, Phase::kReading);
        if (c.input.size() >= c.frame.headBytes + c.frame.bodyBytes) _dispatch(id, c);
    }
}

void HttpFront::_write(uint64_t id, Connection& c, Clock::time_point now) {
    while (c.written < c.output.size()) {
        ssize_t sent = ::send(c.fd, c.output.data() + c.written, c.output.size() - c.written, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (c.interest != EventPoll::kWritable) {
                _enter(id, c, Phase::kWriting);
                _setDeadline(id, c, limits_.requestSeconds, now);
            }
            return;
        }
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
        _enter(id, c, Phase::kLingering);
        _setDeadline(id, c, limits_.keepAliveSeconds, now);
        return;
    }
    if (c.input.empty()) {
        _enter(id, c, Phase::kIdle);
        _setDeadline(id, c, limits_.keepAliveSeconds, now);
        return;
    }
    // The client sent its next request before this reply.
    _enter(id, c, Phase::kReading);
    _setDeadline(id, c, limits_.requestSeconds, now);
    _advance(id, c, now);
}

void HttpFront::_expire(Clock::time_point now) {
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
        uint64_t id = deadlines_.begin()->second;
        Connection& c = connections_.at(id);
        _setDeadline(id, c, std::nullopt, now);
        if (c.phase == Phase::kReading || c.phase == Phase::kDraining || c.phase == Phase::kParked) {
            log("services: connection from %s closed: request not whole within %d s",
                addressText(c.address).c_str(), limits_.requestSeconds);
        } else if (c.phase == Phase::kWriting) {
            log("services: connection from %s closed: reply not taken within %d s",
                addressText(c.address).c_str(), limits_.requestSeconds);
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
    _setDeadline(id, c, std::nullopt, Clock::time_point());
    // Closing the socket takes it out of the epoll set.
    closeSocket(c.fd);
    auto open = perAddress_.find(c.address);
    if (open != perAddress_.end() && --open->second == 0) perAddress_.erase(open);
    connections_.erase(found);
}

void HttpFront::_enter(uint64_t id, Connection& c, Phase phase) {
    c.phase = phase;
    EventPoll::Interest wanted = interestOf(static_cast<int>(phase));
    if (poll_.change(c.fd, id, c.interest, wanted)) c.interest = wanted;
}

void HttpFront::_setDeadline(uint64_t id, Connection& c, std::optional<int> seconds, Clock::time_point now) {
    if (c.deadline) deadlines_.erase({*c.deadline, id});
    c.deadline.reset();
    if (!seconds) return;
    c.deadline = now + std::chrono::seconds(*seconds);
    deadlines_.emplace(*c.deadline, id);
}

}  // namespace services
