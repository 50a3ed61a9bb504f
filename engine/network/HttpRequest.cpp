#include "engine/network/HttpRequest.h"

#include "engine/network/FormEncoding.h"

namespace engine {

HttpRequest::~HttpRequest() { clearResponseCallback(); }

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setRequestData(std::string_view bytes) {
    data_.assign(bytes);
    loggedData_.assign(bytes);
}

void HttpRequest::addFormField(std::string_view name, std::string_view value, bool hiddenInLog) {
    if (!data_.empty()) {
        data_ += '&';
        loggedData_ += '&';
    }
    data_.append(name).append("=");
    loggedData_.append(name).append("=");
    std::string encoded = formEncode(value);
    data_ += encoded;
    if (!hiddenInLog) loggedData_ += encoded;
}

void HttpRequest::addMultipartField(std::string name, std::string value) {
    parts_.push_back(MultipartPart{std::move(name), {}, {}, std::move(value)});
}

void HttpRequest::addMultipartFile(std::string name, std::string fileName, std::string contentType,
                                   std::string data) {
    parts_.push_back(
        MultipartPart{std::move(name), std::move(fileName), std::move(contentType), std::move(data)});
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    selector_ = selector;
}

void HttpRequest::clearResponseCallback() {
    Ref* old = target_;
    target_ = nullptr;
    selector_ = nullptr;
    if (old) old->release();
}

}  // namespace engine
