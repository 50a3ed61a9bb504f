// One request in flight: the easy handle built from the request, with everything libcurl reads
// from or writes to while the transfer runs (body copy, headers, multipart parts, received bytes,
// error text). Private to the network library.
#pragma once

#include <array>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/CurlHandles.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse;

struct HttpTimeouts {
    long connectSeconds;
    long readSeconds;
};

// What one transfer may take: its time-outs and the longest reply body.
struct HttpLimits {
    HttpTimeouts timeouts;
    size_t maxBodyBytes;
};

class HttpTransfer {
public:
    HttpTransfer(HttpRequest* request, const HttpLimits& limits);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // False when the handle could not be set up; the transfer then fails at once with errorText().
    bool isReady() const { return ready_; }
    const std::string& errorText() const { return setupError_; }
    CURL* handle() const { return easy_.get(); }
    HttpRequest* request() const { return request_.get(); }

    // A new response (one reference, owned by the caller) for the finished transfer.
    HttpResponse* makeResponse(CURLcode result);
    // A new response for a transfer that never started.
    HttpResponse* makeSetupFailure() const;

private:
    bool setUp(const HttpLimits& limits);
    bool setUpBody();
    bool setUpHeaders();
    static size_t onBodyBytes(char* data, size_t size, size_t count, void* self);

    RefPtr<HttpRequest> request_;
    curl::Easy easy_;
    curl::Mime mime_;
    curl::Slist headers_;
    std::string body_;
    std::string received_;
    size_t maxBodyBytes_ = 0;
    bool tooLarge_ = false;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    std::string setupError_;
    bool ready_ = false;
};

}  // namespace engine
