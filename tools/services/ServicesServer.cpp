#include "tools/services/ServicesServer.h"

#include <httplib.h>

#include <exception>
#include <filesystem>

#include "engine/platform/Log.h"
#include "tools/services/BackupService.h"
#include "tools/services/LaunchService.h"

namespace services {

namespace {

constexpr const char* kDatabaseName = "services.db3";
constexpr const char* kBackupDirName = "backups";
// Room for the multipart framing around the largest allowed file.
constexpr size_t kMultipartOverhead = 64 * 1024;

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
    : settings_(std::move(settings)), dataDir_(std::move(dataDir)), http_(std::make_unique<httplib::Server>()) {}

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

    http_->set_payload_max_length(settings_.maxUploadBytes + kMultipartOverhead);
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // The path only: the query and the body carry keys.
        engine::log("services: %s %s %d", req.method.c_str(), req.path.c_str(), res.status);
    });
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        auto reply = ServiceReply::rejection(res.status, wordForStatus(res.status));
        res.set_content(reply.body, reply.contentType.c_str());
    });
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        engine::log("services: request failed inside the server");
        auto reply = ServiceReply::rejection(ServiceReply::kServerError, "servererror");
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
    for (auto& service : services_) {
        Service* target = service.get();
        http_->Post(routePattern(target->path()), [this, target](const httplib::Request& req, httplib::Response& res) {
            _route(*target, &req, &res);
        });
    }
    return true;
}

void ServicesServer::_route(Service& service, const void* requestPtr, void* responsePtr) {
    const auto& req = *static_cast<const httplib::Request*>(requestPtr);
    auto& res = *static_cast<httplib::Response*>(responsePtr);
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
            std::lock_guard<std::mutex> lock(mutex_);
            reply = service.handle(action, ServiceForm(req));
        }
    }
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

int ServicesServer::bind(int port) {
    if (port == 0) return http_->bind_to_any_port(kLoopback);
    return http_->bind_to_port(kLoopback, port) ? port : -1;
}

bool ServicesServer::run() { return http_->listen_after_bind(); }

void ServicesServer::stop() { http_->stop(); }

}  // namespace services
