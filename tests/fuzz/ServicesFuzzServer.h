// The services server inside the fuzz process: the real server class on a free loopback port with
// a data directory of its own, serving on a thread of its own, and one kept-alive client that sends
// each input as a request body. The server's handlers run instrumented in this process, so the
// fuzzer sees their coverage and the sanitizers see their faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Client;
}  // namespace httplib

namespace services {
class ServicesServer;
}  // namespace services

namespace varn::fuzz {

// The routes an input may take: its first byte picks one, the rest is the body.
struct ServicesRoute {
    const char* path;
    const char* contentType;
};

class ServicesFuzzServer {
public:
    static constexpr const char* kBoundary = "varnfuzzboundary";
    static constexpr const char* kFormType = "application/x-www-form-urlencoded";
    static constexpr const char* kMultipartType = "multipart/form-data; boundary=varnfuzzboundary";

    // Started on first use, stopped when the process ends.
    static ServicesFuzzServer& get();
    ~ServicesFuzzServer();

    // Posts the body on the route; aborts when the server stops answering, which is a fault too.
    void post(const ServicesRoute& route, const uint8_t* body, size_t size);

private:
    ServicesFuzzServer();

    std::unique_ptr<services::ServicesServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::thread thread_;
};

}  // namespace varn::fuzz
