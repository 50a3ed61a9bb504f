// Clients that try to hold a server's connections for everyone else: each sends the start of a
// request's head and then only a byte now and then, from many loopback addresses in turn
// (127.0.0.first, 127.0.0.first + 1, ...). Connecting does not block, so a server that takes no
// more connections leaves the rest waiting, not the caller.
#pragma once

#include <cstddef>
#include <vector>

namespace varn::test {

class SlowClients {
public:
    // The count of connections to the loopback port, from the addresses in turn.
    SlowClients(int port, size_t count, size_t addresses, int firstAddress);
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    // Waits at most the seconds for the connections to be made, sending each the start of a head
    // as it is; how many were made.
    size_t connect(int seconds);
    // One more byte of each head; how many connections the server still holds open.
    size_t trickle();

private:
    struct Client {
        int fd = -1;
        bool connected = false;
    };

    void _drop(Client& client);

    std::vector<Client> clients_;
};

}  // namespace varn::test
