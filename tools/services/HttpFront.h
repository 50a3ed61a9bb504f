// The server's front: it accepts the connections on loopback and reads each request whole — head
// and body — before a worker sees it, then writes the worker's reply back, all from one thread that
// polls non-blocking sockets. A slow client thus costs a socket and a buffer, never a worker, and is
// closed once its request is not whole by the request deadline. Connections are bounded overall and
// per client address, and so are the bodies held in memory at once: a large body that does not fit
// is not read until it does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tools/services/RequestFramer.h"

namespace services {

class HttpFront {
public:
    struct Limits {
        // From a request's first byte to its last (and from a reply's first byte to its last).
        int requestSeconds = 30;
        // How long a connection may wait for its next request.
        int keepAliveSeconds = 2;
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
        std::string address;
        int port = 0;
        Phase phase = Phase::kReading;
        Clock::time_point deadline;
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

    void _loop();
    void _accept(Clock::time_point now);
    void _read(uint64_t id, Connection& c, Clock::time_point now);
    void _advance(uint64_t id, Connection& c, Clock::time_point now);
    void _dispatch(uint64_t id, Connection& c);
    void _reject(Connection& c, int status, Clock::time_point now);
    void _write(uint64_t id, Connection& c, Clock::time_point now);
    void _finishWrite(uint64_t id, Connection& c, Clock::time_point now);
    void _takeReplies(Clock::time_point now);
    void _admitParked();
    void _release(Connection& c);
    void _close(uint64_t id);
    void _expire(Clock::time_point now);
    int _pollTimeoutMs(Clock::time_point now) const;
    void _work();

    Limits limits_;
    Handler handler_;
    Rejection rejection_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::string localAddress_;
    int localPort_ = 0;

    // The polling thread's own.
    std::unordered_map<uint64_t, Connection> connections_;
    std::unordered_map<std::string, size_t> perAddress_;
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
