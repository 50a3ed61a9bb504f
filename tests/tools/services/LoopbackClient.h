// Raw HTTP over loopback from a source address of the test's choice (any 127.0.0.x), for clients
// the ordinary one cannot play: several client machines, slow senders, half-sent requests.
#pragma once

#include <string>

#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {

// An owned socket, closed when it goes.
class LoopbackSocket {
public:
    // Connected from the source address to the server's port; invalid when that failed.
    LoopbackSocket(const std::string& source, int port);
    ~LoopbackSocket();
    LoopbackSocket(LoopbackSocket&& other) noexcept;
    LoopbackSocket& operator=(LoopbackSocket&&) = delete;
    LoopbackSocket(const LoopbackSocket&) = delete;

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close();
    void setNonBlocking();

    // Blocking sends of every byte; false when the server closed.
    bool sendAll(const std::string& bytes);
    // Everything the server sends until it closes or a whole reply is in (the reply is framed by
    // its Content-Length), waiting at most the seconds for each read; "" when it closed at once.
    std::string readReply(int seconds);
    // True while the server keeps the connection open: nothing to read and no close seen.
    bool stillOpen();

private:
    int fd_ = -1;
};

struct LoopbackReply {
    int status = 0;
    std::string body;
};

// A whole request's bytes: the head with its Content-Length, then the body.
std::string httpRequest(const std::string& path, const std::string& body, const std::string& contentType);
// The same framing httplib gives a multipart upload.
std::string multipartRequest(const std::string& path, const httplib::MultipartFormDataItems& items);
// A form posted from the source address on a connection of its own; status 0 when no reply came.
LoopbackReply postFrom(const std::string& source, int port, const std::string& path, const Form& form);
// The status and body of a reply's bytes; status 0 when they are not one.
LoopbackReply parseReply(const std::string& bytes);

}  // namespace varn::test
