// The local services server: one HTTP server on loopback, one SQLite file and the services it
// routes to by path and action. Requests are handled one at a time, so the services need no
// locking of their own.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/services/Service.h"
#include "tools/services/ServicesSettings.h"
#include "tools/services/Sqlite.h"

namespace httplib {
class Server;
}  // namespace httplib

namespace services {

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

    ServicesSettings settings_;
    std::string dataDir_;
    std::unique_ptr<SqliteDatabase> db_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unique_ptr<httplib::Server> http_;
    // The listening socket, seen through the socket options while bind() runs.
    int listenSocket_ = -1;
    bool binding_ = false;
    std::mutex mutex_;
};

}  // namespace services
