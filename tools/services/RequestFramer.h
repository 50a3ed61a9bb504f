// Where one HTTP/1.1 request ends in the bytes read so far from a connection: the head up to its
// blank line and the body its Content-Length declares. The server's front reads a request whole
// before any worker sees it, so it needs no more of HTTP than this. Bodies sent in chunks are not
// taken (no client of the services sends them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace services {

struct RequestFrame {
    enum class State { kIncomplete, kComplete, kRejected };

    State state = State::kIncomplete;
    // Through the blank line that ends the head.
    size_t headBytes = 0;
    // As the head declares it; the bytes may not all be there yet.
    uint64_t bodyBytes = 0;
    // When rejected: the status to answer with.
    int status = 0;
};

// Looks for the end of the head within the first maxHeadBytes.
RequestFrame frameRequest(std::string_view bytes, size_t maxHeadBytes);

}  // namespace services
