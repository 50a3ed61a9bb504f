/*
 * Joins the services to HTTP. The front reads a request whole and hands it to serve, which runs
 * httplib's parser and router over an in-memory stream; the matched route calls _route, which
 * takes the reply from a check or from the service and copies it into httplib's response. What the
 * front refuses is answered by frontRejection and never reaches httplib. Routes exist only once
 * open has succeeded. One mutex lets a single request at a time into the services, which share one
 * database and one clock.
 */
#include "tools/services/ServicesServer.h"

#include <httplib.h>

#include <exception>
#include <filesystem>

#include "tools/services/BackupService.h"
#include "tools/services/BufferedStream.h"
#include "tools/services/CodesService.h"
#include "tools/services/HttpFront.h"
#include "tools/services/LaunchService.h"
#include "tools/services/LobbyService.h"
#include "tools/services/ServicesClock.h"
#include "tools/services/ServicesLog.h"

namespace services {

// httplib's request parsing and routing, run on a request the front has read whole.
class ServicesHttp : public httplib::Server {
public:
    // process_request is a protected member of httplib::Server, which is why this is a derived
    // class. The second value of the result asks for the connection to be closed, also when
    // httplib could not process the request.
    HttpFront::Reply serve(const HttpFront::Request& request, const BufferedStream::Peer& local) {
        BufferedStream stream(request.bytes, {request.remoteAddress, request.remotePort}, local);
        bool closed = false;
        bool answered = process_request(stream, request.closeAfter, closed, nullptr);
        return {stream.takeOutput(), closed || request.closeAfter || !answered};
    }
};

namespace {

constexpr const char* kDatabaseName = "services.db3";
// Room for the multipart framing around the largest allowed file.
constexpr size_t kMultipartOverhead = 64 * 1024;

// Routes are regular expressions; the paths are plain text.
std::string routePattern(const std::string& path) {
    // Unescaped, the dot in "/backup/api.php" would match any character. Only the characters
    // listed here are escaped, so a path must not hold other special ones, such as a brace.
    std::string pattern;
    for (char c : path) {
        if (c == '.' || c == '?' || c == '+' || c == '*' || c == '(' || c == ')' || c == '[' || c == ']') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

const char* wordForStatus(int status) {
    switch (status) {
        case ServiceReply::kTooLarge:
        case ServiceReply::kHeadTooLarge:
            return "toolarge";
        case ServiceReply::kNotFound:
            return "notfound";
        case ServiceReply::kBadRequest:
        case ServiceReply::kLengthRequired:
            return "badrequest";
        default:
            return "servererror";
    }
}

const char* reasonForStatus(int status) {
    switch (status) {
        case ServiceReply::kHeadTooLarge:
            return "Request Header Fields Too Large";
        case ServiceReply::kLengthRequired:
            return "Length Required";
        default:
            return "Bad Request";
    }
}

// The whole reply to a request that the front turns away before httplib sees it.
std::string frontRejection(int status) {
    auto reply = ServiceReply::rejection(status, wordForStatus(status));
    // The refused request may still have unread bytes on the connection, which would look like the
    // start of a next request, so the reply announces the close.
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonForStatus(status) +
           "\r\nContent-Type: " + reply.contentType +
           "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
           reply.body;
}

}  // namespace

ServicesServer::ServicesServer(ServicesSettings settings, std::string dataDir)
    : settings_(std::move(settings)), dataDir_(std::move(dataDir)), http_(std::make_unique<ServicesHttp>()) {
    HttpFront::Limits limits;
    limits.requestSeconds = settings_.requestSeconds;
    limits.maxConnections = settings_.maxConnections;
    limits.maxConnectionsPerAddress = settings_.maxConnectionsPerAddress;
    // httplib gets the same limit in open, and the lower of the two decides, so they have to
    // change together. An upload limit of 1048576 bytes gives 1114112 here.
    limits.maxBodyBytes = settings_.maxUploadBytes + kMultipartOverhead;
    limits.maxBodyBytesInFlight = settings_.maxBodyBytesInFlight;
    // The callback holds this, so the server must stay at its address while the front can call it.
    // boundPort_ is read at each call, because no port is bound yet when the constructor runs.
    front_ = std::make_unique<HttpFront>(
        limits,
        [this](const HttpFront::Request& request) {
            return http_->serve(request, {kLoopback, boundPort_});
        },
        frontRejection);
}

// Defined here because ServicesHttp is complete only in this file, and deleting one needs the
// complete type.
ServicesServer::~ServicesServer() = default;

bool ServicesServer::open() {
    std::error_code error;
    std::filesystem::create_directories(dataDir_, error);
    db_ = SqliteDatabase::open((std::filesystem::path(dataDir_) / kDatabaseName).string());
    if (!db_) return false;

    auto backup = std::make_unique<BackupService>(*db_, BackupStore(dataDir_), settings_.backupKey,
                                                  settings_.codeSeconds);
    auto launch = std::make_unique<LaunchService>(*db_, settings_.postKey, settings_.maxBattleRows);
    auto codes = std::make_unique<CodesService>(*db_, settings_.codesKey);
    if (!backup->createSchema() || !launch->createSchema() || !codes->createSchema(settings_.codes)) {
        log("services: cannot prepare the data directory %s", dataDir_.c_str());
        return false;
    }
    services_.push_back(std::move(backup));
    services_.push_back(std::move(launch));
    services_.push_back(std::move(codes));
    for (auto& lobby : LobbyService::forHosts(*db_, settings_.postKey, settings_.lobby)) {
        if (!lobby->createSchema()) return false;
        services_.push_back(std::move(lobby));
    }

    http_->set_payload_max_length(settings_.maxUploadBytes + kMultipartOverhead);
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // The path only: the query and the body carry keys.
        log("services: %s %s %d", req.method.c_str(), req.path.c_str(), res.status);
    });
    http_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        // httplib also calls this handler for a service's own rejections; those already have a
        // body, which must stay as it is.
        if (!res.body.empty()) return;
        // Turned away before any service saw it: a body too large or not readable as sent.
        const char* word = wordForStatus(res.status);
        log("services: %s %s rejected: %s", req.method.c_str(), req.path.c_str(), word);
        auto reply = ServiceReply::rejection(res.status, word);
        res.set_content(reply.body, reply.contentType.c_str());
    });
    // An exception ends only its own request: the client learns nothing of the cause, and _route's
    // lock is released as the stack unwinds.
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        log("services: request failed inside the server");
        auto reply = ServiceReply::rejection(ServiceReply::kServerError, "servererror");
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
    // Routes are added last, so an open that fails on a schema has registered none. The handlers
    // keep plain pointers to the services; services_ owns these through pointers of its own, so
    // the objects did not move when the vector grew.
    for (auto& service : services_) {
        Service* target = service.get();
        http_->Post(routePattern(target->path()),
                    [this, target](const httplib::Request& req, httplib::Response& res) {
                        _route(*target, &req, &res);
                    });
    }
    return true;
}

std::optional<ServiceReply> ServicesServer::_checkParts(const Service& service, const std::string& action,
                                                        const void* requestPtr) const {
    const auto& req = *static_cast<const httplib::Request*>(requestPtr);
    // The payload limit includes the framing; each part is held to its own.
    for (const auto& [name, part] : req.files) {
        // The client's file name decides which limit applies, and a part of exactly that size
        // passes.
        bool isFile = !part.filename.empty();
        size_t limit = isFile ? settings_.maxUploadBytes : settings_.maxFieldBytes;
        if (part.content.size() <= limit) continue;
        if (isFile) {
            log("%s: %s rejected: upload larger than %zu bytes", service.name(), action.c_str(), limit);
        } else {
            log("%s: %s rejected: field %s larger than %zu bytes", service.name(), action.c_str(),
                name.c_str(), limit);
        }
        return ServiceReply::rejection(ServiceReply::kTooLarge, "toolarge");
    }
    return std::nullopt;
}

void ServicesServer::_route(Service& service, const void* requestPtr, void* responsePtr) {
    const auto& req = *static_cast<const httplib::Request*>(requestPtr);
    auto& res = *static_cast<httplib::Response*>(responsePtr);
    // The lock is taken before the clock is set, so no other request can move the time while this
    // one is handled.
    std::lock_guard<std::mutex> lock(mutex_);
    ServicesClock::tick(settings_.clockFile);
    ServiceReply reply;
    // Multipart parts are not searched here, so a multipart upload has to name its action in the
    // query.
    std::string action = req.get_param_value("action");
    if (action.empty()) {
        log("%s: request without an action", service.name());
        reply = ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
    } else if (!service.handles(action)) {
        log("%s: unknown action", service.name());
        reply = ServiceReply::rejection(ServiceReply::kBadRequest, "unknownaction");
    } else if (auto tooLarge = _checkParts(service, action, requestPtr)) {
        reply = *tooLarge;
    } else {
        reply = service.handle(action, ServiceForm(req));
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

int ServicesServer::bind(int port) {
    // The port the front reports is kept, not the one asked for, since 0 asks for a free one;
    // serve later passes it on as the local port.
    boundPort_ = front_->bind(kLoopback, port);
    return boundPort_;
}

bool ServicesServer::run() { return front_->run(); }

void ServicesServer::stop() { front_->stop(); }

}  // namespace services
