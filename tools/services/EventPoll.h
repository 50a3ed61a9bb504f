// One epoll set for the server's front: sockets added with the events wanted and a number of the
// caller's own that comes back with each readiness, so that a wait costs what is ready, not what is
// open. Level-triggered: a socket left unread is reported again.
#pragma once

#include <sys/epoll.h>

#include <cstdint>
#include <vector>

namespace services {

class EventPoll {
public:
    // What a socket waits for; kNone takes it out of the set (a socket closed leaves by itself).
    enum Interest : uint32_t { kNone = 0, kReadable = EPOLLIN, kWritable = EPOLLOUT };

    struct Event {
        uint64_t key;
        uint32_t events;
    };

    EventPoll();
    ~EventPoll();
    EventPoll(const EventPoll&) = delete;
    EventPoll& operator=(const EventPoll&) = delete;

    bool valid() const { return fd_ >= 0; }
    // From one interest to another; false (logged) when the kernel refused.
    bool change(int fd, uint64_t key, Interest from, Interest to);
    // Up to a batch of ready sockets, waiting at most the milliseconds (-1: until one is ready);
    // false when waiting failed for another reason than a signal.
    bool wait(int timeoutMs, std::vector<Event>& ready);

private:
    int fd_ = -1;
    std::vector<epoll_event> batch_;
};

}  // namespace services
