// varn-services against clients that try to take it from everyone else: many slow senders from
// several machines, too many connections from one, large uploads all at once, heads the server
// does not take. Clients come from loopback addresses of their own (127.0.0.x), the server's
// memory is read from the kernel.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "tests/support/ServiceSigning.h"
#include "tests/tools/services/LoopbackClient.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kUser = signing::sha1("player one");
constexpr int kRequestSeconds = 2;
constexpr size_t kPerAddress = 60;
// Other players' requests are answered well within this while the slow clients hold on (about a
// millisecond each on a quiet machine); a server whose workers wait on slow clients answers none.
constexpr int kAnswerSeconds = 3;
// Far past the request deadline: the slow clients must all be gone by then.
constexpr int kGiveUpSeconds = 60;
constexpr const char* kFormType = "application/x-www-form-urlencoded";

class HostileClientsTest : public ServicesTest {
protected:
    std::string moreSettings() const override {
        return R"("requestSeconds": )" + std::to_string(kRequestSeconds) +
               R"(, "maxConnectionsPerAddress": )" + std::to_string(kPerAddress);
    }
};

// A request that never ends: its head grows by a byte at a time.
const std::string kSlowStart = "POST /launch/api.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

// One more byte of the endless head; false once the server has closed the connection.
bool trickle(LoopbackSocket& socket) {
    if (!socket.stillOpen()) return false;
    ssize_t sent = ::send(socket.fd(), "a", 1, MSG_NOSIGNAL);
    return sent == 1 || (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

TEST_F(HostileClientsTest, SlowClientsFromManyMachinesLeaveOthersAnswered) {
    constexpr int kSlowClients = 200;
    const char* kMachines[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::vector<LoopbackSocket> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.emplace_back(kMachines[i % std::size(kMachines)], server_.port());
        ASSERT_TRUE(slow.back().valid()) << "slow client " << i;
        slow.back().setNonBlocking();
        ASSERT_EQ(::send(slow.back().fd(), kSlowStart.data(), kSlowStart.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(kSlowStart.size()));
    }

    httplib::Client other("127.0.0.1", server_.port());
    other.set_connection_timeout(kAnswerSeconds, 0);
    other.set_read_timeout(kAnswerSeconds, 0);
    const std::string request = encode(backupForm("existsfile", kUser));
    const auto start = Clock::now();
    size_t open = slow.size();
    int answered = 0;
    // Each slow client sends a byte between two requests of the other player, so that none is
    // ever silent long enough to be dropped for silence alone.
    while (open > 0) {
        ASSERT_LT(Clock::now() - start, std::chrono::seconds(kGiveUpSeconds))
            << open << " slow clients still connected";
        open = 0;
        for (auto& socket : slow) {
            if (!socket.valid()) continue;
            if (trickle(socket)) {
                ++open;
            } else {
                socket.close();
            }
        }
        auto reply = other.Post(kBackupPath, request, kFormType);
        ASSERT_TRUE(reply) << "no answer within " << kAnswerSeconds << " s with " << open
                           << " slow clients connected: " << httplib::to_string(reply.error());
        EXPECT_EQ(replyValue(reply->body, 0, "error"), "1");
        ++answered;
    }
    EXPECT_GT(answered, 1);
    EXPECT_NE(server_.log().find("closed: request not whole within 2 s"), std::string::npos);
}

TEST_F(HostileClientsTest, OneMachineGetsNoMoreThanItsShareOfConnections) {
    std::vector<LoopbackSocket> held;
    for (size_t i = 0; i < kPerAddress; ++i) {
        held.emplace_back("127.0.0.6", server_.port());
        ASSERT_TRUE(held.back().valid());
        ASSERT_TRUE(held.back().sendAll(kSlowStart));
    }
    const std::string whole = httpRequest(kBackupPath, encode(backupForm("existsfile", kUser)), kFormType);
    // One more from that machine is closed unanswered, even with a whole request.
    LoopbackSocket extra("127.0.0.6", server_.port());
    ASSERT_TRUE(extra.valid());
    extra.sendAll(whole);
    EXPECT_EQ(extra.readReply(30), "");
    // Another machine is served as ever.
    LoopbackSocket neighbour("127.0.0.7", server_.port());
    ASSERT_TRUE(neighbour.sendAll(whole));
    auto reply = parseReply(neighbour.readReply(30));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(replyValue(reply.body, 0, "error"), "1");
    EXPECT_NE(server_.log().find("connection from 127.0.0.6 refused: 60 open from that address"),
              std::string::npos)
        << server_.log();
}

TEST_F(HostileClientsTest, HeadsTheServerDoesNotTakeAreAnswered) {
    struct Case {
        const char* name;
        std::string head;
        int status;
        const char* word;
    };
    const std::string start = "POST /launch/api.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const Case kCases[] = {
        {"head past its limit", start + "X-Long: " + std::string(20000, 'a') + "\r\n\r\n", 431, "toolarge"},
        {"body sent in chunks", start + "Transfer-Encoding: chunked\r\n\r\n5\r\naaaaa\r\n0\r\n\r\n", 411,
         "badrequest"},
        {"two lengths", start + "Content-Length: 5\r\nContent-Length: 6\r\n\r\naaaaaa", 400, "badrequest"},
        {"length not a number", start + "Content-Length: 5x\r\n\r\naaaaa", 400, "badrequest"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        LoopbackSocket socket("127.0.0.1", server_.port());
        ASSERT_TRUE(socket.sendAll(c.head));
        auto reply = parseReply(socket.readReply(30));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(replyValue(reply.body, 0, "error"), c.word) << reply.body;
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM Launches"), std::vector<std::string>{"0"});
}

// Large uploads all at once: the server reads no more of them than its limit of bodies in flight
// at a time, the rest wait in the network, and every one is stored in the end.
class UploadsInFlightTest : public ServicesTest {
protected:
    static constexpr size_t kUploadBytes = 4 * 1024 * 1024;
    static constexpr size_t kInFlightBytes = 2 * kUploadBytes;
    static constexpr int kUploads = 24;
    // Two bodies at a time, each held a few times over while it is parsed and stored, stay well
    // under this (about 24 MB); the same uploads read all at once take twice as much and more.
    static constexpr long kMaxPeakGrowthKb = 64 * 1024;

    void SetUp() override {
        AsanQuarantineOff quarantineOff;
        ServicesTest::SetUp();
    }
    std::string moreSettings() const override {
        return R"("requestSeconds": 120, "maxBodyBytesInFlight": )" + std::to_string(kInFlightBytes);
    }
    size_t maxUploadBytes() const override { return kUploadBytes; }
};

TEST_F(UploadsInFlightTest, TheServerHoldsOnlyItsShareOfLargeUploadsAtOnce) {
    struct Upload {
        std::string user;
        std::string bytes;
        size_t sent = 0;
        LoopbackSocket socket;
    };
    std::vector<Upload> uploads;
    for (int i = 0; i < kUploads; ++i) {
        std::string user = signing::sha1("uploader " + std::to_string(i));
        std::string file = "SQLite format 3";
        file.resize(kUploadBytes - 1024, static_cast<char>('a' + i));
        uploads.push_back(Upload{
            user,
            multipartRequest(std::string(kBackupPath) + "?action=uploadfile", uploadItems(user, file, user)),
            0, LoopbackSocket("127.0.0.1", server_.port())});
        ASSERT_TRUE(uploads.back().socket.valid());
        uploads.back().socket.setNonBlocking();
    }
    const long before = residentKb(server_.pid(), "VmHWM");
    ASSERT_GT(before, 0);

    // Everything but the last byte of each, as far as the server takes it; then the last bytes.
    for (size_t holdBack : {size_t{1}, size_t{0}}) {
        for (;;) {
            std::vector<pollfd> writable;
            std::vector<Upload*> pending;
            for (auto& upload : uploads) {
                if (upload.sent + holdBack >= upload.bytes.size()) continue;
                writable.push_back({upload.socket.fd(), POLLOUT, 0});
                pending.push_back(&upload);
            }
            if (writable.empty()) break;
            // While the server reads none of the bodies still held back, the first pass is over.
            int ready = ::poll(writable.data(), writable.size(), holdBack ? 1000 : 60000);
            if (ready == 0 && holdBack) break;
            ASSERT_GT(ready, 0) << "the server stopped reading the uploads";
            for (size_t i = 0; i < writable.size(); ++i) {
                if (!(writable[i].revents & POLLOUT)) continue;
                Upload& upload = *pending[i];
                size_t end = upload.bytes.size() - holdBack;
                ssize_t count = ::send(upload.socket.fd(), upload.bytes.data() + upload.sent,
                                       end - upload.sent, MSG_NOSIGNAL);
                ASSERT_TRUE(count > 0 || errno == EAGAIN) << "upload " << upload.user << " cut off";
                if (count > 0) upload.sent += static_cast<size_t>(count);
            }
        }
    }
    for (auto& upload : uploads) {
        SCOPED_TRACE(upload.user);
        auto reply = parseReply(upload.socket.readReply(120));
        EXPECT_EQ(reply.status, 200) << reply.body;
    }
    const long grownKb = residentKb(server_.pid(), "VmHWM") - before;
    EXPECT_LT(grownKb, kMaxPeakGrowthKb) << "the server's peak grew by " << grownKb << " kB";
    EXPECT_EQ(storedFiles().size(), static_cast<size_t>(kUploads));
}

}  // namespace
}  // namespace varn::test
