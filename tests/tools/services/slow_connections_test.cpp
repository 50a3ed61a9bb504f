// varn-services holding many slow clients from many machines at once, as a crowd that tries to take
// every connection would: each has sent the start of a request and adds a byte now and then. A
// player on another machine is answered all the same, and the slow clients are all still held.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <memory>
#include <string>

#include "tests/support/ProcessReadings.h"
#include "tests/support/ServiceSigning.h"
#include "tests/support/SlowClients.h"
#include "tests/tools/services/LoopbackClient.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

constexpr size_t kSlowClients = 10000;
// From 127.0.0.100 to 127.0.0.199, as many from each as the cap per address lets in.
constexpr size_t kMachines = 100;
constexpr int kFirstMachine = 100;
constexpr size_t kPerAddress = kSlowClients / kMachines;
// The test's own files beside the slow clients: the player's client, the server's log and pipe.
constexpr size_t kSpareFiles = 256;
// Longer than the test runs: no slow client is dropped for its deadline, and a server that holds
// no more connections answers the player only once they expire.
constexpr int kRequestSeconds = 300;
// Bounds on waits that end at once on a sound server.
constexpr int kConnectSeconds = 60;
constexpr int kAnswerSeconds = 10;
// A backup larger than the sockets between client and server hold (4 MB sent, 64 kB received).
constexpr size_t kLargeBackupBytes = 6 * 1024 * 1024;
constexpr int kSmallReceiveBuffer = 64 * 1024;
constexpr const char* kFormType = "application/x-www-form-urlencoded";

class SlowConnectionsTest : public ServicesTest {
protected:
    void SetUp() override {
        // The server inherits the limit and raises its own as far as it may.
        if (!raiseOpenFileLimit(kSlowClients + kSpareFiles)) {
            GTEST_SKIP() << "the open-file limit is below " << kSlowClients + kSpareFiles;
        }
        ServicesTest::SetUp();
    }
    size_t maxUploadBytes() const override { return kLargeBackupBytes; }
    std::string moreSettings() const override {
        return R"("requestSeconds": )" + std::to_string(kRequestSeconds) +
               R"(, "maxConnectionsPerAddress": )" + std::to_string(kPerAddress);
    }
};

TEST_F(SlowConnectionsTest, TenThousandSlowClientsFromAHundredMachinesLeaveAnotherAnswered) {
    SlowClients slow(server_.port(), kSlowClients, kMachines, kFirstMachine);
    EXPECT_EQ(slow.connect(kConnectSeconds), kSlowClients) << "connections the server did not take";
    EXPECT_EQ(slow.trickle(), kSlowClients);

    httplib::Client player("127.0.0.1", server_.port());
    player.set_connection_timeout(kAnswerSeconds, 0);
    player.set_read_timeout(kAnswerSeconds, 0);
    auto reply =
        player.Post(kBackupPath, encode(backupForm("existsfile", signing::sha1("player one"))), kFormType);
    ASSERT_TRUE(reply) << "not answered with " << kSlowClients
                       << " slow clients connected: " << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(replyValue(reply->body, 0, "error"), "1");

    // Held by the server itself, not waiting in its backlog, and none dropped.
    EXPECT_GE(openFiles(server_.pid()), kSlowClients);
    EXPECT_EQ(slow.trickle(), kSlowClients);
}

// The server's files run out under it (its limit lowered while it runs): what it cannot accept waits
// in the backlog, and is served once the slow clients are gone.
TEST_F(SlowConnectionsTest, ConnectionsBeyondTheServersFilesWaitUntilFilesAreFree) {
    constexpr rlim_t kServerFiles = 128;
    constexpr size_t kMoreThanFit = 300;
    const Form exists = backupForm("existsfile", signing::sha1("player one"));
    // Answered, the server is past its start, where it fits its connections to its limit.
    ASSERT_TRUE(postForm(kBackupPath, exists));
    rlimit lowered{kServerFiles, kServerFiles};
    ASSERT_EQ(::prlimit(server_.pid(), RLIMIT_NOFILE, &lowered, nullptr), 0);
    auto slow = std::make_unique<SlowClients>(server_.port(), kMoreThanFit, kMachines, kFirstMachine);
    EXPECT_EQ(slow->connect(kConnectSeconds), kMoreThanFit);

    LoopbackSocket player("127.0.0.1", server_.port());
    ASSERT_TRUE(player.sendAll(httpRequest(kBackupPath, encode(exists), kFormType)));
    slow.reset();
    auto reply = parseReply(player.readReply(kAnswerSeconds));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(replyValue(reply.body, 0, "error"), "1");
    EXPECT_NE(server_.log().find("cannot accept a connection: Too many open files"), std::string::npos)
        << server_.log();
}

// A reader slower than the server writes: the reply waits for the socket to take more, and goes out
// whole.
TEST_F(SlowConnectionsTest, AReplyLargerThanTheSocketsHoldGoesOutAsTheClientTakesIt) {
    const std::string user = signing::sha1("player one");
    std::string file = "SQLite format 3";
    file.resize(kLargeBackupBytes, 'b');
    ASSERT_EQ(upload(uploadItems(user, file, user))->status, 200);

    LoopbackSocket reader("127.0.0.1", server_.port());
    ASSERT_TRUE(reader.valid());
    ASSERT_EQ(
        ::setsockopt(reader.fd(), SOL_SOCKET, SO_RCVBUF, &kSmallReceiveBuffer, sizeof kSmallReceiveBuffer),
        0);
    ASSERT_TRUE(
        reader.sendAll(httpRequest(kBackupPath, encode(backupForm("downloadfile", user)), kFormType)));
    auto reply = parseReply(reader.readReply(kAnswerSeconds));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body.size(), file.size());
    EXPECT_TRUE(reply.body == file);
}

}  // namespace
}  // namespace varn::test
