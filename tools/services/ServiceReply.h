// What a service answers: an HTTP status, a content type and a body — in the game's reply shape,
// a JSON array of flat objects whose values are all strings, or raw bytes for a download.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

using ReplyObject = std::vector<std::pair<std::string, std::string>>;

struct ServiceReply {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kLengthRequired = 411;
    static constexpr int kTooLarge = 413;
    static constexpr int kTooManyRequests = 429;
    static constexpr int kHeadTooLarge = 431;
    static constexpr int kServerError = 500;

    int status = kOk;
    std::string contentType;
    std::string body;

    static ServiceReply json(const std::vector<ReplyObject>& objects, int status = kOk);
    static ServiceReply bytes(std::string data);
    // A rejected request: the status and [{"error": word}].
    static ServiceReply rejection(int status, const std::string& word);
};

}  // namespace services
