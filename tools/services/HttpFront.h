// The server's front: it accepts the connections on loopback and reads each request whole — head
// and body — before a worker sees it, then writes the worker's reply back, all from one thread
// that waits on an epoll set of non-blocking sockets. A slow or idle client thus costs a socket, a
// small record and what it has sent so far, never a worker nor a turn of the loop while it is
// silent, and is closed once its request is not whole by the request deadline; the deadlines are
// kept in order, so the loop finds the next one without looking at every connection. Connections
// are bounded overall (by the setting and by the open-file limit) and per client address, and so
// are the bodies held in memory at once: a large body that does not fit is not read until it does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tools/services/EventPoll.h"
#include "tools/services/RequestFramer.h"

namespace services {

class HttpFront {
public:
    struct Limits {
        // From a request's first byte to its last (and from a reply's first byte to its last).
        int requestSeconds = 30;
        // How long a connection may wait for its next request.
        int keepAliveSeconds = 2;
        // Lowered to what the process's open-file limit leaves room for.
        size_t maxConnections = 1000;
        size_t maxConnectionsPerAddress = 64;
        // A longer body is not kept: the request goes on with its head alone, which the worker
        // answers as too large.
        size_t maxBodyBytes = 0;
        // Bodies held at once, from their head until the worker is done with them; small bodies
        // are not counted.
        size_t maxBodyBytesInFlight = 0;
        size_t maxHeadBytes = 16 * 1024;
        size_t workers = 4;
    };

    // A request read whole, with where it came from.
    struct Request {
        std::string bytes;
        std::string remoteAddress;
        int remotePort = 0;
        // The connection closes after this request's reply.
        bool closeAfter = false;
    };
    struct Reply {
        std::string bytes;
        bool close = false;
    };
    // Runs on a worker thread.
    using Handler = std::function<Reply(const Request&)>;
    // The whole HTTP reply for a request the front turns away itself (431, 411, 400).
    using Rejection = std::function<std::string(int status)>;

    HttpFront(Limits limits, Handler handler, Rejection rejection);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // The port bound (a free one for 0), or -1.
    int bind(const std::string& address, int port);
    // Serves until stop(); false when it could not.
    bool run();
    // From any thread.
    void stop();

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { kIdle, kReading, kDraining, kParked, kBusy, kWriting, kLingering };

    struct Connection {
        int fd = -1;
        // IPv4, network order: the key of the count per address.
        uint32_t address = 0;
        int port = 0;
        Phase phase = Phase::kReading;
        EventPoll::Interest interest = EventPoll::kNone;
        // Nothing while a worker has the request.
        std::optional<Clock::time_point> deadline;
        std::string input;
        bool framed = false;
        RequestFrame frame;
        // Body bytes of a request over the limit still to drop.
        uint64_t discard = 0;
        // Body bytes counted in flight for the request being read or handled.
        size_t reserved = 0;
        std::string output;
        size_t written = 0;
        bool closeAfterWrite = false;
        int requests = 0;
    };

    struct Job {
        uint64_t id;
        Request request;
    };
    struct Done {
        uint64_t id;
        Reply reply;
    };

    // False when waiting failed.
    bool _loop();
    void _event(const EventPoll::Event& event, Clock::time_point now);
    void _accept(Clock::time_point now);
    void _listen(Clock::time_point now);
    void _read(uint64_t id, Connection& c, Clock::time_point now);
    void _advance(uint64_t id, Connection& c, Clock::time_point now);
    void _dispatch(uint64_t id, Connection& c);
    void _reject(uint64_t id, Connection& c, int status, Clock::time_point now);
    void _write(uint64_t id, Connection& c, Clock::time_point now);
    void _finishWrite(uint64_t id, Connection& c, Clock::time_point now);
    void _takeReplies(Clock::time_point now);
    void _admitParked();
    void _release(Connection& c);
    void _close(uint64_t id);
    void _expire(Clock::time_point now);
    // The phase, with the events its socket waits for.
    void _enter(uint64_t id, Connection& c, Phase phase);
    // A deadline of the seconds from now; none while a worker has the request.
    void _setDeadline(uint64_t id, Connection& c, std::optional<int> seconds, Clock::time_point now);
    int _waitMs(Clock::time_point now) const;
    void _work();

    Limits limits_;
    Handler handler_;
    Rejection rejection_;
    int listenFd_ = -1;
    // Written by the workers when a reply is ready, and by stop().
    int wakeFd_ = -1;
    EventPoll poll_;
    std::string localAddress_;
    int localPort_ = 0;

    // The polling thread's own.
    std::unordered_map<uint64_t, Connection> connections_;
    std::unordered_map<uint32_t, size_t> perAddress_;
    // Every connection not with a worker, soonest first.
    std::set<std::pair<Clock::time_point, uint64_t>> deadlines_;
    // maxConnections within the open-file limit, from run().
    size_t maxOpen_ = 0;
    bool listening_ = false;
    // Accepting waits after the process ran out of files, instead of trying again at once.
    Clock::time_point acceptPausedUntil_;
    std::deque<uint64_t> parked_;
    size_t inFlight_ = 0;
    uint64_t nextId_ = 1;

    // Shared with the workers.
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace services
