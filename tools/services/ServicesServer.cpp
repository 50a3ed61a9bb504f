#include "tools/services/ServicesServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

#include "engine/platform/Log.h"
#include "tools/services/BackupService.h"
#include "tools/services/LaunchService.h"
#include "tools/services/LobbyService.h"

namespace services {

namespace {

constexpr const char* kDatabaseName = "services.db3";
constexpr const char* kBackupDirName = "backups";
// Room for the multipart framing around the largest allowed file.
constexpr size_t kMultipartOverhead = 64 * 1024;
constexpr size_t kWorkerThreads = 64;
constexpr time_t kKeepAliveSeconds = 2;

// Routes are regular expressions; the paths are plain text.
std::string routePattern(const std::string& path) {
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
            return "toolarge";
        case ServiceReply::kNotFound:
            return "notfound";
        case ServiceReply::kBadRequest:
            return "badrequest";
        default:
            return "servererror";
    }
}

}  // namespace

ServicesServer::ServicesServer(ServicesSettings settings, std::string dataDir)
    : settings_(std::move(settings)),
      dataDir_(std::move(dataDir)),
      http_(std::make_unique<httplib::Server>()) {}

ServicesServer::~ServicesServer() = default;

bool ServicesServer::open() {
    std::error_code error;
    std::filesystem::create_directories(dataDir_, error);
    db_ = SqliteDatabase::open((std::filesystem::path(dataDir_) / kDatabaseName).string());
    if (!db_) return false;

    auto backup = std::make_unique<BackupService>(
        *db_, BackupStore((std::filesystem::path(dataDir_) / kBackupDirName).string()), settings_.backupKey);
    auto launch = std::make_unique<LaunchService>(*db_, settings_.postKey, settings_.maxBattleRows);
    if (!backup->createSchema() || !launch->createSchema()) {
        engine::log("services: cannot prepare the data directory %s", dataDir_.c_str());
        return false;
    }
    services_.push_back(std::move(backup));
    services_.push_back(std::move(launch));
    for (auto& lobby : LobbyService::forHosts(*db_, settings_.postKey, settings_.lobby)) {
        if (!lobby->createSchema()) return false;
        services_.push_back(std::move(lobby));
    }

    http_->set_payload_max_length(settings_.maxUploadBytes + kMultipartOverhead);
    // Small replies go out at once instead of waiting for the peer's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // Keeps the library's own options and notes the socket bound by bind(), whose backlog is
    // raised there.
    http_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        if (binding_) listenSocket_ = sock;
    });
    // A worker stays with its connection while the connection is kept alive, so there are enough
    // workers for every game client's connections; idle ones are let go soon.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
    // The engine's log is not thread-safe and the server's workers run in parallel: every line is
    // written under the services' lock.
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The path only: the query and the body carry keys.
        engine::log("services: %s %s %d", req.method.c_str(), req.path.c_str(), res.status);
    });
    http_->set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return;
        // Turned away before any service saw it: a body too large or not readable as sent.
        const char* word = wordForStatus(res.status);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            engine::log("services: %s %s rejected: %s", req.method.c_str(), req.path.c_str(), word);
        }
        auto reply = ServiceReply::rejection(res.status, word);
        res.set_content(reply.body, reply.contentType.c_str());
    });
    http_->set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            engine::log("services: request failed inside the server");
        }
        auto reply = ServiceReply::rejection(ServiceReply::kServerError, "servererror");
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
    for (auto& service : services_) {
        Service* target = service.get();
        http_->Post(routePattern(target->path()),
                    [this, target](const httplib::Request& req, httplib::Response& res) {
                        _route(*target, &req, &res);
                    });
    }
    return true;
}

void ServicesServer::_route(Service& service, const void* requestPtr, void* responsePtr) {
    const auto& req = *static_cast<const httplib::Request*>(requestPtr);
    auto& res = *static_cast<httplib::Response*>(responsePtr);
    std::lock_guard<std::mutex> lock(mutex_);
    ServiceReply reply;
    std::string action = req.get_param_value("action");
    if (action.empty()) {
        engine::log("%s: request without an action", service.name());
        reply = ServiceReply::rejection(ServiceReply::kBadRequest, "missingfield");
    } else if (!service.handles(action)) {
        engine::log("%s: unknown action", service.name());
        reply = ServiceReply::rejection(ServiceReply::kBadRequest, "unknownaction");
    } else {
        // Size checks on the upload happen here as well: the payload limit above includes framing.
        bool tooLarge = false;
        for (const auto& [name, part] : req.files) {
            if (part.content.size() > settings_.maxUploadBytes) tooLarge = true;
        }
        if (tooLarge) {
            engine::log("%s: %s rejected: upload larger than %zu bytes", service.name(), action.c_str(),
                        settings_.maxUploadBytes);
            reply = ServiceReply::rejection(ServiceReply::kTooLarge, "toolarge");
        } else {
            reply = service.handle(action, ServiceForm(req));
        }
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

int ServicesServer::bind(int port) {
    listenSocket_ = -1;
    binding_ = true;
    int bound =
        port == 0 ? http_->bind_to_any_port(kLoopback) : (http_->bind_to_port(kLoopback, port) ? port : -1);
    binding_ = false;
    // The library listens with a backlog of 5. Past that, clients connecting together overflow the
    // accept queue and the kernel falls back to SYN cookies, which now and then reset a connection
    // before its request is read: a request lost. Listening again only raises the backlog.
    if (bound >= 0 && (listenSocket_ < 0 || ::listen(listenSocket_, SOMAXCONN) != 0)) {
        engine::log("services: cannot raise the listen backlog: %s",
                    listenSocket_ < 0 ? "socket not seen" : std::strerror(errno));
    }
    return bound;
}

bool ServicesServer::run() { return http_->listen_after_bind(); }

void ServicesServer::stop() { http_->stop(); }

}  // namespace services
