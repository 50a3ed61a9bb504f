/*
 * Wraps an epoll set: change registers a socket with the caller's key, and wait copies what is
 * ready into the caller's vector. A failed constructor shows only in valid.
 */
#include "tools/services/EventPoll.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/services/ServicesLog.h"

namespace services {

namespace {

// Enough that a wait under load returns most of what is ready at once.
constexpr size_t kBatch = 1024;

}  // namespace

EventPoll::EventPoll() : fd_(::epoll_create1(EPOLL_CLOEXEC)), batch_(kBatch) {
    if (fd_ < 0) log("services: cannot make an event poll: %s", std::strerror(errno));
}

EventPoll::~EventPoll() {
    if (fd_ >= 0) ::close(fd_);
}

bool EventPoll::change(int fd, uint64_t key, Interest from, Interest to) {
    if (from == to) return true;
    epoll_event event{};
    event.events = to;
    event.data.u64 = key;
    // The old interest picks the operation, so it must match what the set holds: kNone to
    // kReadable adds, kReadable to kWritable modifies, kWritable to kNone deletes.
    int operation = from == kNone ? EPOLL_CTL_ADD : to == kNone ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
    if (::epoll_ctl(fd_, operation, fd, &event) == 0) return true;
    log("services: cannot watch a connection: %s", std::strerror(errno));
    return false;
}

bool EventPoll::wait(int timeoutMs, std::vector<Event>& ready) {
    ready.clear();
    int count = ::epoll_wait(fd_, batch_.data(), static_cast<int>(batch_.size()), timeoutMs);
    if (count < 0) {
        // A signal gives true with an empty list, so the caller's loop simply goes round again.
        if (errno == EINTR) return true;
        log("services: waiting for connections failed: %s", std::strerror(errno));
        return false;
    }
    for (int i = 0; i < count; ++i) ready.push_back({batch_[i].data.u64, batch_[i].events});
    return true;
}

}  // namespace services
