// A multipart request body (the backup upload's form), sent to each service of the server with the
// action in the query, as the game sends the upload.
#include "tests/fuzz/ServicesFuzzServer.h"

namespace {

using varn::fuzz::ServicesFuzzServer;

const varn::fuzz::ServicesRoute kRoutes[] = {
    {"/backup/api.php?action=uploadfile", ServicesFuzzServer::kMultipartType},
    {"/backup/api.php", ServicesFuzzServer::kMultipartType},
    {"/launch/api.php", ServicesFuzzServer::kMultipartType},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& route = kRoutes[data[0] % std::size(kRoutes)];
    ServicesFuzzServer::get().post(route, data + 1, size - 1);
    return 0;
}
