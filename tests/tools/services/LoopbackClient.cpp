/*
 * Speaks HTTP over plain TCP sockets, so that a test decides which address a request comes from
 * and how its bytes are cut up. httpRequest and multipartRequest only build text, LoopbackSocket
 * moves bytes, and parseReply takes the status and body out of them; postFrom chains these steps
 * for one form.
 */
#include "tests/tools/services/LoopbackClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "tests/support/LoopbackAddress.h"
#include "tests/support/ServiceSigning.h"

namespace varn::test {

namespace {

constexpr const char* kBoundary = "varnloopbackboundary";
constexpr int kMillisPerSecond = 1000;

// The length of a whole reply in the bytes, or 0 while they are not whole.
size_t wholeReplyLength(const std::string& bytes) {
    size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string::npos) return 0;
    size_t length = 0;
    // The field counts only inside the head, as a body may hold the same text. 16 is the length of
    // "Content-Length: ". With the blank line at 60 and a length of 5, the reply is whole at 60 +
    // 4 + 5 = 69 bytes.
    size_t field = bytes.find("Content-Length: ");
    if (field != std::string::npos && field < headEnd) length = std::stoul(bytes.substr(field + 16));
    size_t whole = headEnd + 4 + length;
    return bytes.size() >= whole ? whole : 0;
}

}  // namespace

LoopbackSocket::LoopbackSocket(const std::string& source, int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // Binding before connecting fixes the address the server sees; port 0 leaves the choice of
    // port to the system.
    sockaddr_in from = loopbackAddress(source, 0);
    sockaddr_in to = loopbackAddress("127.0.0.1", port);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close();
    }
}

LoopbackSocket::~LoopbackSocket() { close(); }

// The source gives up its descriptor, or both destructors would close it.
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

void LoopbackSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void LoopbackSocket::setNonBlocking() { ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK); }

bool LoopbackSocket::sendAll(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would end the test process. A send may take only part of the bytes, so the rest goes in
        // the next round.
        ssize_t count = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        sent += static_cast<size_t>(count);
    }
    return true;
}

std::string LoopbackSocket::readReply(int seconds) {
    std::string bytes;
    char buffer[16 * 1024];
    for (;;) {
        pollfd ready = {fd_, POLLIN, 0};
        // The wait starts anew with each round, and a timeout returns the bytes so far, whole
        // reply or not.
        if (::poll(&ready, 1, seconds * kMillisPerSecond) <= 0) return bytes;
        ssize_t count = ::recv(fd_, buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
        size_t whole = wholeReplyLength(bytes);
        if (whole > 0) return bytes.substr(0, whole);
    }
}

bool LoopbackSocket::stillOpen() {
    char byte = 0;
    // Peeking leaves a waiting byte for readReply. A count of 0 is the server's close and 1 is
    // unread data; both give false.
    ssize_t count = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

std::string httpRequest(const std::string& path, const std::string& body, const std::string& contentType) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string multipartRequest(const std::string& path, const httplib::MultipartFormDataItems& items) {
    std::string body;
    for (const auto& item : items) {
        body +=
            std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + item.name + "\"";
        if (!item.filename.empty()) body += "; filename=\"" + item.filename + "\"";
        body += "\r\n";
        if (!item.content_type.empty()) body += "Content-Type: " + item.content_type + "\r\n";
        // The empty line ends the part's headers and is needed even without a Content-Type; the
        // line break after the content belongs to the next boundary.
        body += "\r\n" + item.content + "\r\n";
    }
    body += std::string("--") + kBoundary + "--\r\n";
    return httpRequest(path, body, std::string("multipart/form-data; boundary=") + kBoundary);
}

LoopbackReply parseReply(const std::string& bytes) {
    LoopbackReply reply;
    size_t headEnd = bytes.find("\r\n\r\n");
    if (bytes.rfind("HTTP/1.1 ", 0) != 0 || headEnd == std::string::npos) return reply;
    // The status follows the nine characters of the prefix: "HTTP/1.1 403 Forbidden" gives 403.
    reply.status = std::stoi(bytes.substr(9, 3));
    reply.body = bytes.substr(headEnd + 4);
    return reply;
}

LoopbackReply postFrom(const std::string& source, int port, const std::string& path, const Form& form) {
    LoopbackSocket socket(source, port);
    if (!socket.valid() ||
        !socket.sendAll(httpRequest(path, signing::encodeForm(form), "application/x-www-form-urlencoded"))) {
        return {};
    }
    return parseReply(socket.readReply(30));
}

}  // namespace varn::test
