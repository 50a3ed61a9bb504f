// A form-encoded request body, sent to each service of the server.
#include "tests/fuzz/ServicesFuzzServer.h"

namespace {

using varn::fuzz::ServicesFuzzServer;

const varn::fuzz::ServicesRoute kRoutes[] = {
    {"/backup/api.php", ServicesFuzzServer::kFormType},
    {"/launch/api.php", ServicesFuzzServer::kFormType},
    {"/codes/api.php", ServicesFuzzServer::kFormType},
    {"/multv2/api.php", ServicesFuzzServer::kFormType},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to pick a route with.
    if (size == 0) return 0;
    // A first byte of 6 gives 6 % 4 = 2, "/codes/api.php"; a one-byte input posts an empty body.
    const auto& route = kRoutes[data[0] % std::size(kRoutes)];
    ServicesFuzzServer::get().post(route, data + 1, size - 1);
    return 0;
}
