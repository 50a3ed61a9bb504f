/*
 * Builds up the body and callback target of a request. Each change to the form body is made twice,
 * once in data_ for sending and once in loggedData_ with secret values left out, so the two must
 * be changed together. The target is held by one reference, which clearResponseCallback() or the
 * destructor gives back.
 */
#include "engine/network/HttpRequest.h"

#include "engine/network/FormEncoding.h"

namespace engine {

namespace {

// Fields whose values are keys or signatures: whoever sends them, the log never shows them.
constexpr std::string_view kSecretFields[] = {"postkey", "developerkey"};

bool isSecretField(std::string_view name) {
    for (std::string_view secret : kSecretFields) {
        if (name == secret) return true;
    }
    return false;
}

// An encoded form as it may be logged: every secret field keeps its name and loses its value.
std::string formForLog(std::string_view form) {
    std::string logged;
    size_t start = 0;
    // The bound is inclusive so that a trailing '&' still yields its empty last field and the
    // separators survive. For example "postkey=abc&x=1" is logged as "postkey=&x=1", and an empty
    // form gives an empty text after one round.
    while (start <= form.size()) {
        size_t end = form.find('&', start);
        if (end == std::string_view::npos) end = form.size();
        const std::string_view field = form.substr(start, end - start);
        const size_t equals = field.find('=');
        if (start > 0) logged += '&';
        if (equals != std::string_view::npos && isSecretField(field.substr(0, equals))) {
            logged.append(field.substr(0, equals + 1));
        } else {
            logged.append(field);
        }
        start = end + 1;
    }
    return logged;
}

}  // namespace

HttpRequest::~HttpRequest() { clearResponseCallback(); }

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setRequestData(std::string_view bytes) {
    data_.assign(bytes);
    loggedData_ = formForLog(bytes);
}

void HttpRequest::addFormField(std::string_view name, std::string_view value, bool hiddenInLog) {
    // The separator depends on what is already there, so fields can also follow a body given to
    // setRequestData().
    if (!data_.empty()) {
        data_ += '&';
        loggedData_ += '&';
    }
    data_.append(name).append("=");
    loggedData_.append(name).append("=");
    std::string encoded = formEncode(value);
    data_ += encoded;
    if (!hiddenInLog && !isSecretField(name)) loggedData_ += encoded;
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
    // The new target is retained before the old one is released; if both are the same object,
    // releasing first could destroy it.
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    selector_ = selector;
}

void HttpRequest::clearResponseCallback() {
    Ref* old = target_;
    // The members are cleared before the release, because releasing the last reference can run a
    // destructor that comes back to this request.
    target_ = nullptr;
    selector_ = nullptr;
    if (old) old->release();
}

}  // namespace engine
