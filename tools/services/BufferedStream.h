// One request that the front has read whole, as httplib's request parser reads a connection: the
// bytes come from memory and the reply goes to memory, for the front to send. A worker thus never
// waits on a client.
#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace services {

class BufferedStream : public httplib::Stream {
public:
    struct Peer {
        std::string address;
        int port = 0;
    };

    BufferedStream(std::string_view request, Peer remote, Peer local);

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    // No socket: everything goes through the buffers.
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string takeOutput() { return std::move(output_); }

private:
    std::string_view input_;
    Peer remote_;
    Peer local_;
    std::string output_;
};

}  // namespace services
