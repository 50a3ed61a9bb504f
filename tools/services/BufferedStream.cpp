/*
 * Reads eat a view of the request from its front and writes gather in a string that takeOutput
 * moves out; the view copies nothing, so the request's bytes must outlive the stream.
 */
#include "tools/services/BufferedStream.h"

#include <algorithm>
#include <cstring>

namespace services {

BufferedStream::BufferedStream(std::string_view request, Peer remote, Peer local)
    : input_(request), remote_(std::move(remote)), local_(std::move(local)) {}

// Gives 0 once the view is used up: with 10 bytes left, a read of 64 returns 10, the next 0.
ssize_t BufferedStream::read(char* ptr, size_t size) {
    size_t count = std::min(size, input_.size());
    if (count > 0) std::memcpy(ptr, input_.data(), count);
    input_.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t BufferedStream::write(const char* ptr, size_t size) {
    output_.append(ptr, size);
    return static_cast<ssize_t>(size);
}

void BufferedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = remote_.address;
    port = remote_.port;
}

void BufferedStream::get_local_ip_and_port(std::string& ip, int& port) const {
    ip = local_.address;
    port = local_.port;
}

}  // namespace services
