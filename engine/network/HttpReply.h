// The check every reply handler of the game runs before it reads a service's answer: the log
// lines of a completed or failed request, the frame of the body ('[' … ']', or '{' … '}' where a
// service may answer with an object), and the objects the JSON reader finds in it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/network/HttpResponse.h"
#include "engine/network/JsonReader.h"

namespace engine {

enum class HttpReplyFrame { kArray, kArrayOrObject };

enum class HttpReplyStatus {
    kNoResponse,  // nothing logged
    kFailed,      // the request failed: its lines are logged
    kEmptyBody,   // nothing more logged
    kBadBody,     // "server error" logged: unframed or not JSON
    kOk,
};

struct HttpReply {
    HttpReplyStatus status = HttpReplyStatus::kNoResponse;
    std::vector<JsonObject> objects;

    bool ok() const { return status == HttpReplyStatus::kOk; }

    // Logs "%s completed" (when the request has a tag) and "response code: %d"; a failed request
    // also logs "response failed", "error buffer: %s" and "the server is temporarily unavailable".
    static HttpReply read(HttpResponse* response, HttpReplyFrame frame);

    // The pieces of read() for handlers whose rules differ slightly.
    // Logs the completion lines; returns whether the request succeeded.
    static bool logCompletion(const HttpResponse& response);
    // "response failed" and "error buffer: %s", then, when asked, "the server is temporarily unavailable".
    static void logFailure(const HttpResponse& response, bool reportUnavailable);
    static bool isFramed(std::string_view body, HttpReplyFrame frame);
};

}  // namespace engine
