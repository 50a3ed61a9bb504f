// The engine's asynchronous HTTP client. send() starts a request and returns at once; transfers
// advance while the frame loop runs (the client registers a frame service with the director) or
// when poll() is called, and every response is delivered to its request's target on the calling
// (main) thread — never from inside send(). No thread is started.
//
// A reply body longer than the request's limit (or the configured one) aborts the transfer, and the
// request fails with nothing of the body.
//
// A target is retained by its request until its callback has run. An owner that goes away while
// its requests are in flight cancels them with cancelRequestsForTarget(); destroyInstance() drops
// everything without calling anyone back.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;

    static HttpClient* getInstance();
    // Drops every request in flight without callbacks; the next getInstance() starts afresh with
    // the default time-outs.
    static void destroyInstance();

    // Retains the request until its response has been delivered or it is cancelled.
    void send(HttpRequest* request);

    // Seconds, for every request sent afterwards.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    // Seconds for the whole transfer once it has started.
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Requests for the target are dropped without their callbacks, and the target is released.
    void cancelRequestsForTarget(Ref* target);

    // Advances the transfers without waiting and delivers the responses that are complete.
    void poll();
    // Pumps the transfers, waiting on real time, until nothing is in flight or the time has passed;
    // true when nothing is left. For tests and tools.
    bool waitForResponses(double realSeconds);
    // Lets every request in flight finish (each round waits at most the real seconds), then
    // delivers the responses in the order their requests were sent; requests sent by those
    // callbacks are settled the same way. True when nothing is left. Between frames, this makes a
    // reply land at a frame boundary however fast the peer answers, so a run repeats.
    bool settle(double realSecondsPerRound);
    size_t getPendingCount() const;

    ~HttpClient();

private:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
