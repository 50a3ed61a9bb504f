// The local services server: one HTTP server on loopback, one SQLite file and the services it
// routes to by path and action. The front reads every request whole before httplib parses it on a
// worker; requests are then handled one at a time, so the services need no locking of their own.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/services/Service.h"
#include "tools/services/ServicesSettings.h"
#include "tools/services/Sqlite.h"

namespace services {

class HttpFront;
class ServicesHttp;

class ServicesServer {
public:
    static constexpr const char* kLoopback = "127.0.0.1";

    ServicesServer(ServicesSettings settings, std::string dataDir);
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    // Opens the data base and the services' tables; false (logged) on failure.
    bool open();
    // The port bound on loopback (a free one for 0), or -1.
    int bind(int port);
    // Serves until stop(); false when serving failed.
    bool run();
    void stop();

private:
    void _route(Service& service, const void* request, void* response);
    // A rejection when a multipart part is over its limit: a file over the upload limit, a text
    // field over the field limit.
    std::optional<ServiceReply> _checkParts(const Service& service, const std::string& action,
                                            const void* request) const;

    ServicesSettings settings_;
    std::string dataDir_;
    std::unique_ptr<SqliteDatabase> db_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unique_ptr<ServicesHttp> http_;
    std::unique_ptr<HttpFront> front_;
    int boundPort_ = -1;
    std::mutex mutex_;
};

}  // namespace services
