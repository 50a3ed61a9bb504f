/*
 * Runs one request through a libcurl easy handle and turns its outcome into an HttpResponse. The
 * constructor copies the request's settings into the handle and records in ready_ whether that
 * worked; if not, makeSetupFailure() gives the answer. During the transfer libcurl hands the body
 * to onBodyBytes(), which collects it in received_ up to the limit. makeResponse() comes after the
 * transfer has ended and moves the collected body out, so it is meant to be called once.
 */
#include "engine/network/HttpTransfer.h"

#include <algorithm>
#include <mutex>
#include <string_view>

#include "engine/network/HttpResponse.h"

namespace engine {

namespace curl {

void ensureGlobalInit() {
    // The flag is shared by the whole process, so libcurl's global set-up runs once however many
    // transfers are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace curl

namespace {

constexpr long kHttpOkFirst = 200;
constexpr long kHttpOkLast = 299;
constexpr std::string_view kContentTypeHeader = "content-type:";

bool isContentTypeHeader(std::string_view line) {
    if (line.size() < kContentTypeHeader.size()) return false;
    // Letters are lowered by hand, for ASCII only, so the locale plays no part. The colon is
    // compared too: "CONTENT-TYPE: text/plain" matches, "Content-Type-X: 1" does not.
    for (size_t i = 0; i < kContentTypeHeader.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kContentTypeHeader[i]) return false;
    }
    return true;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest* request, const HttpLimits& limits)
    : request_(request), maxBodyBytes_(limits.maxBodyBytes) {
    curl::ensureGlobalInit();
    easy_.reset(curl_easy_init());
    if (!easy_) {
        setupError_ = "cannot create a transfer";
        return;
    }
    // On the early return above ready_ keeps its initial false, so a missing handle and a failed
    // set-up look the same to isReady().
    ready_ = setUp(limits);
}

bool HttpTransfer::setUp(const HttpLimits& limits) {
    CURL* h = easy_.get();
    const HttpTimeouts& timeouts = limits.timeouts;
    // The error buffer is set first so that libcurl can describe a failure of the later options.
    // The chain of && stops at the first option refused, leaving the rest unset.
    bool ok = curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_.data()) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_URL, request_->getUrl().c_str()) == CURLE_OK;
    // Only web addresses: a request never reads a file or talks another protocol.
    ok = ok && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    ok = ok && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_TIMEOUT, timeouts.readSeconds) == CURLE_OK;
    // A reply that announces more than the limit is refused before its body; one that does not say
    // is cut off in onBodyBytes.
    ok = ok &&
         curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_)) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBodyBytes) == CURLE_OK;
    // libcurl keeps this bare pointer for the callback, and the next option stores it so that the
    // handle can be traced back to its transfer. The object must therefore stay at the same
    // address while the handle is in use.
    ok = ok && curl_easy_setopt(h, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(h, CURLOPT_PRIVATE, this) == CURLE_OK;
    ok = ok && setUpBody() && setUpHeaders();
    if (!ok) setupError_ = errorBuffer_[0] ? errorBuffer_.data() : "cannot set up the transfer";
    return ok;
}

bool HttpTransfer::setUpBody() {
    CURL* h = easy_.get();
    if (!request_->isMultipart()) {
        // Our own copy: the caller may change or drop the request's data while the transfer runs.
        body_ = request_->getRequestData();
        // CURLOPT_POSTFIELDS does not copy, so body_ must stay unchanged until the transfer ends.
        // The explicit size lets the body contain zero bytes, where libcurl would otherwise
        // measure it with strlen.
        return curl_easy_setopt(h, CURLOPT_POST, 1L) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size())) ==
                   CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_POSTFIELDS, body_.data()) == CURLE_OK;
    }
    mime_.reset(curl_mime_init(h));
    if (!mime_) return false;
    for (const auto& part : request_->getMultipartParts()) {
        curl_mimepart* p = curl_mime_addpart(mime_.get());
        if (!p) return false;
        // libcurl copies the name and the data here, so unlike the plain body the parts need no
        // copy of our own.
        bool ok = curl_mime_name(p, part.name.c_str()) == CURLE_OK &&
                  curl_mime_data(p, part.data.data(), part.data.size()) == CURLE_OK;
        if (ok && !part.fileName.empty()) ok = curl_mime_filename(p, part.fileName.c_str()) == CURLE_OK;
        if (ok && !part.contentType.empty()) ok = curl_mime_type(p, part.contentType.c_str()) == CURLE_OK;
        if (!ok) return false;
    }
    return curl_easy_setopt(h, CURLOPT_MIMEPOST, mime_.get()) == CURLE_OK;
}

bool HttpTransfer::setUpHeaders() {
    // An empty Expect header: no extra round trip waiting for "100 Continue" before larger bodies.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    if (!list) return false;
    headers_.reset(list);
    for (const auto& line : request_->getHeaders()) {
        // The multipart boundary is the transport's; a caller's Content-Type would contradict it.
        if (request_->isMultipart() && isContentTypeHeader(line)) continue;
        // The result goes to a local first: on failure curl_slist_append returns null and leaves
        // the old list alone, which headers_ still owns and frees. On success the head of the list
        // stays the same, so headers_ needs no update.
        list = curl_slist_append(headers_.get(), line.c_str());
        if (!list) return false;
    }
    return curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get()) == CURLE_OK;
}

size_t HttpTransfer::onBodyBytes(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // The right side is the room left, and std::min keeps the unsigned subtraction from wrapping
    // below zero. With a limit of 1000 and 900 bytes received, a piece of 100 is taken and one of
    // 101 aborts the transfer.
    if (bytes > transfer->maxBodyBytes_ - std::min(transfer->maxBodyBytes_, transfer->received_.size())) {
        transfer->tooLarge_ = true;
        return 0;  // fewer bytes taken than given: the transport aborts the transfer
    }
    transfer->received_.append(data, bytes);
    return bytes;
}

HttpResponse* HttpTransfer::makeResponse(CURLcode result) {
    auto* response = new HttpResponse(request_.get());
    // Stays 0 when no status line arrived, for example after a failed connection.
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    response->setResponseCode(code);
    // This must be tested before the general error branch. A transfer stopped by onBodyBytes()
    // ends as a plain write error, and would otherwise hand on the part of the body already
    // received.
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        // Nothing of a reply past the limit is handed on.
        response->setErrorBuffer("reply longer than " + std::to_string(maxBodyBytes_) + " bytes");
        return response;
    }
    // The body is passed on for failed transfers and error statuses too, so a reader must check
    // isSucceed() before treating it as an answer.
    response->setResponseData(std::move(received_));
    if (result != CURLE_OK) {
        response->setErrorBuffer(errorBuffer_[0] ? errorBuffer_.data() : curl_easy_strerror(result));
    } else if (code < kHttpOkFirst || code > kHttpOkLast) {
        response->setErrorBuffer("HTTP status " + std::to_string(code));
    } else {
        response->setSucceed(true);
    }
    return response;
}

HttpResponse* HttpTransfer::makeSetupFailure() const {
    auto* response = new HttpResponse(request_.get());
    response->setErrorBuffer(setupError_);
    return response;
}

}  // namespace engine
