/*
 * Brings up the services server on a thread of its own and posts fuzz inputs to it through one
 * client. Setup failures and missing replies abort the process, so the fuzzer records them.
 */
#include "tests/fuzz/ServicesFuzzServer.h"

#include <httplib.h>

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzEnvironment.h"
#include "tools/services/ServicesServer.h"
#include "tools/services/ServicesSettings.h"

namespace varn::fuzz {

namespace {

constexpr time_t kReplySeconds = 30;

}  // namespace

ServicesFuzzServer& ServicesFuzzServer::get() {
    static ServicesFuzzServer server;
    return server;
}

ServicesFuzzServer::ServicesFuzzServer() {
    // Fetched first, so this static outlives the server that keeps its data in the writable
    // directory.
    auto& environment = FuzzEnvironment::get();
    auto settings = services::ServicesSettings::load(VARN_SOURCE_DIR "/tools/services/varn-services.json");
    if (!settings) std::abort();
    server_ =
        std::make_unique<services::ServicesServer>(*settings, environment.writableDir().str() + "services");
    int port = server_->open() ? server_->bind(0) : -1;
    if (port < 0) {
        std::fprintf(stderr, "fuzz: the services server did not come up\n");
        std::abort();
    }
    // Started after bind, so the port is already known to the client.
    thread_ = std::thread([this] { server_->run(); });
    client_ = std::make_unique<httplib::Client>(services::ServicesServer::kLoopback, port);
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    client_->set_read_timeout(kReplySeconds, 0);
    client_->set_write_timeout(kReplySeconds, 0);
}

ServicesFuzzServer::~ServicesFuzzServer() {
    // The kept-alive connection goes first, then the server stops and run can return for the join.
    client_.reset();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void ServicesFuzzServer::post(const ServicesRoute& route, const uint8_t* body, size_t size) {
    auto result = client_->Post(route.path, reinterpret_cast<const char*>(body), size, route.contentType);
    // Any HTTP status counts as a reply, error codes included.
    if (!result) {
        std::fprintf(stderr, "fuzz: no reply from the services server (%s)\n",
                     httplib::to_string(result.error()).c_str());
        std::abort();
    }
}

}  // namespace varn::fuzz
