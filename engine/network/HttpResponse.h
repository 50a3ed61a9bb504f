// The outcome of one request, handed to the request's target on the main thread: the request, the
// HTTP status code, whether the request succeeded (the transfer completed and the status is 2xx),
// the transport's error text and the body's bytes (any bytes, zeros included).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    long getResponseCode() const { return responseCode_; }
    bool isSucceed() const { return succeed_; }
    const std::string& getErrorBuffer() const { return errorBuffer_; }
    const std::string& getResponseData() const { return data_; }

    // Filled by the client (and by tests that hand a response to a reply handler directly).
    void setResponseCode(long code) { responseCode_ = code; }
    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setErrorBuffer(std::string text) { errorBuffer_ = std::move(text); }
    void setResponseData(std::string data) { data_ = std::move(data); }

private:
    HttpRequest* request_;
    long responseCode_ = 0;
    bool succeed_ = false;
    std::string errorBuffer_;
    std::string data_;
};

}  // namespace engine
