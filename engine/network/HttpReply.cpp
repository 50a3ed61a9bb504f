/*
 * Turns a service's response into a status and a list of parsed objects, logging as it goes.
 * read() checks in a fixed order: no response, failed request, empty body, then bad frame or bad
 * JSON. The first case that applies sets the status, and objects are filled only for kOk.
 */
#include "engine/network/HttpReply.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool framedBy(std::string_view body, char open, char close) {
    // The length test comes first because front() and back() are undefined on an empty view.
    return body.size() >= 2 && body.front() == open && body.back() == close;
}

}  // namespace

bool HttpReply::logCompletion(const HttpResponse& response) {
    const HttpRequest* request = response.getHttpRequest();
    if (request && !request->getTag().empty()) log("%s completed", request->getTag().c_str());
    log("response code: %d", static_cast<int>(response.getResponseCode()));
    return response.isSucceed();
}

void HttpReply::logFailure(const HttpResponse& response, bool reportUnavailable) {
    log("response failed");
    log("error buffer: %s", response.getErrorBuffer().c_str());
    if (reportUnavailable) log("the server is temporarily unavailable");
}

bool HttpReply::isFramed(std::string_view body, HttpReplyFrame frame) {
    if (framedBy(body, '[', ']')) return true;
    return frame == HttpReplyFrame::kArrayOrObject && framedBy(body, '{', '}');
}

HttpReply HttpReply::read(HttpResponse* response, HttpReplyFrame frame) {
    HttpReply reply;
    if (!response) return reply;
    if (!logCompletion(*response)) {
        logFailure(*response, true);
        reply.status = HttpReplyStatus::kFailed;
        return reply;
    }
    const std::string& body = response->getResponseData();
    if (body.empty()) {
        reply.status = HttpReplyStatus::kEmptyBody;
        return reply;
    }
    // An unframed body is not parsed at all and ends like a parse failure, as an empty optional.
    // The body "[]" passes as kOk with no objects, so ok() does not promise an element.
    auto objects = isFramed(body, frame) ? JsonReader::parse(body) : std::nullopt;
    if (!objects) {
        log("server error");
        reply.status = HttpReplyStatus::kBadBody;
        return reply;
    }
    reply.status = HttpReplyStatus::kOk;
    reply.objects = std::move(*objects);
    return reply;
}

}  // namespace engine
