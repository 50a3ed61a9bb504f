// One HTTP request of the game: address, method, body (an encoded form, a raw body or a multipart
// upload), headers, a tag that names it in the logs, and the target and member that receive its
// response. The request retains its target until the response has been delivered or the request is
// dropped, so a target cannot disappear under a reply in flight. The client retains a request while
// it is in flight; callers release their own reference right after send().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using SEL_HttpResponse = void (Ref::*)(HttpClient*, HttpResponse*);

class HttpRequest : public Ref {
public:
    enum class Type { POST };

    // One part of a multipart upload; a part with a file name is a file.
    struct MultipartPart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string data;
    };

    HttpRequest() = default;
    ~HttpRequest() override;
    // A new request handed to the autorelease pool.
    static HttpRequest* create();

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }

    // A body taken as it is (already encoded by the caller).
    void setRequestData(std::string_view bytes);
    // Appends name=value to the form body, the value form-encoded, fields joined by '&'. A hidden
    // field's value is left out of getRequestDataForLog(), for keys and signatures; the values of
    // "postkey" and "developerkey" always are, in a raw body too.
    void addFormField(std::string_view name, std::string_view value, bool hiddenInLog = false);
    const std::string& getRequestData() const { return data_; }
    // The body as it may be logged.
    const std::string& getRequestDataForLog() const { return loggedData_; }

    // A multipart request sends its parts instead of the body; its boundary and content type are
    // chosen by the transport, which replaces any Content-Type header given here.
    void addMultipartField(std::string name, std::string value);
    void addMultipartFile(std::string name, std::string fileName, std::string contentType, std::string data);
    bool isMultipart() const { return !parts_.empty(); }
    const std::vector<MultipartPart>& getMultipartParts() const { return parts_; }

    // Whole header lines, "Name: value".
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // The longest reply body this request takes; a longer one is aborted and the request fails.
    // 0, the default, takes the configured limit of every reply (ServiceConfig::maxReplyBytes).
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }

    // Retains the target until the callback has run or clearResponseCallback() is called.
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void clearResponseCallback();
    Ref* getTarget() const { return target_; }
    SEL_HttpResponse getSelector() const { return selector_; }

private:
    Type type_ = Type::POST;
    std::string url_;
    std::string data_;
    std::string loggedData_;
    std::vector<MultipartPart> parts_;
    std::vector<std::string> headers_;
    std::string tag_;
    size_t maxResponseBytes_ = 0;
    Ref* target_ = nullptr;
    SEL_HttpResponse selector_ = nullptr;
};

}  // namespace engine

#define httpresponse_selector(_SELECTOR) static_cast<engine::SEL_HttpResponse>(&_SELECTOR)
