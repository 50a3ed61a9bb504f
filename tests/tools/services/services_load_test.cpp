// varn-services under load and under faults: many clients at once sending many signed requests,
// every one answered once and stored once while the server's memory stays flat; and the game's
// HTTP client with the server killed while its request is in flight.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "tests/support/EngineTest.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

constexpr int kClients = 16;
constexpr int kRequestsPerRound = 40;  // per client
constexpr int kRounds = 5;
constexpr int kActionId = 9;
// The first round costs the server its one-time set-up (allocator regions, the data base's first
// pages); growth is measured over the rounds after it.
constexpr int kWarmUpRounds = 2;
constexpr int kMeasuredRounds = 6;
// A correct server grows by about 100 bytes per request here: some 30 for the rows it stores in
// SQLite's page cache (which stops at its limit of about 2 MB) and the rest for the buffers of its
// front and workers first used after the warm-up, which a busy machine may shift between the
// rounds. One statement left unfinalised per request adds 2 kB.
constexpr long kMaxGrowthBytesPerRequest = 512;

class ServicesLoadTest : public ServicesTest {
protected:
    // One round: every client its own connection, its own values; the replies each client saw.
    std::vector<std::string> round(int number) {
        std::vector<std::vector<std::string>> failures(kClients);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([this, number, c, &failures] {
                httplib::Client client("127.0.0.1", server_.port());
                client.set_read_timeout(60, 0);
                for (int i = 0; i < kRequestsPerRound; ++i) {
                    const int value = (number * kClients + c) * kRequestsPerRound + i;
                    auto reply = client.Post(kLaunchPath, encode(launchForm(kActionId, value, c)),
                                             "application/x-www-form-urlencoded");
                    if (!reply || reply->status != 200 || reply->body.find("\"0\"") == std::string::npos) {
                        failures[c].push_back("value " + std::to_string(value) + ": " +
                                              (reply ? reply->body : httplib::to_string(reply.error())));
                    }
                }
            });
        }
        for (auto& client : clients) client.join();
        std::vector<std::string> all;
        for (const auto& list : failures) all.insert(all.end(), list.begin(), list.end());
        return all;
    }
};

class ServicesMemoryTest : public ServicesLoadTest {
protected:
    void SetUp() override {
        // Across the server's workers the sanitizer's quarantine fills over thousands of requests.
        AsanQuarantineOff quarantineOff;
        ServicesLoadTest::SetUp();
    }
};

TEST_F(ServicesLoadTest, EveryRequestOfManyClientsIsAnsweredAndStoredOnce) {
    for (int r = 0; r < kRounds; ++r) {
        auto failures = round(r);
        ASSERT_TRUE(failures.empty()) << failures.front();
    }
    auto stored = query("SELECT Value1 FROM Launches WHERE ActionId = " + std::to_string(kActionId));
    const std::set<std::string> distinct(stored.begin(), stored.end());
    const size_t expected = static_cast<size_t>(kClients) * kRequestsPerRound * kRounds;
    EXPECT_EQ(stored.size(), expected) << "requests lost or stored twice";
    EXPECT_EQ(distinct.size(), expected) << "a request stored twice";
}

TEST_F(ServicesMemoryTest, ServerMemoryHoldsFlatAfterWarmUp) {
    long warm = 0;
    for (int r = 0; r < kWarmUpRounds + kMeasuredRounds; ++r) {
        auto failures = round(r);
        ASSERT_TRUE(failures.empty()) << failures.front();
        if (r + 1 == kWarmUpRounds) warm = residentKb(server_.pid());
    }
    ASSERT_GT(warm, 0);
    const long grownKb = residentKb(server_.pid()) - warm;
    const long requests = static_cast<long>(kClients) * kRequestsPerRound * kMeasuredRounds;
    EXPECT_LT(grownKb * 1024 / requests, kMaxGrowthBytesPerRequest)
        << "server grew by " << grownKb << " kB over " << requests << " requests";
}

// The game's side: the reply handler must hear of a server that died with its request in flight.
class Receiver : public engine::Ref {
public:
    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        ++calls;
        reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArray);
    }
    int calls = 0;
    engine::HttpReply reply;
};

class ServerKilledTest : public EngineTest {};

TEST_F(ServerKilledTest, RequestInFlightWhenTheServerDiesFailsOnceAndIsReported) {
    ServicesServer server;
    ASSERT_TRUE(server.start()) << server.error();
    // Stopped, the server's socket still takes the connection and the request, and answers nothing:
    // the request is in flight when the process dies.
    ASSERT_EQ(kill(server.pid(), SIGSTOP), 0);

    engine::RefPtr<Receiver> receiver(new Receiver());
    receiver->release();
    auto* request = engine::HttpRequest::create();
    request->setUrl(server.url() + "/launch/api.php");
    request->addFormField("action", "setlaunch");
    request->setTag("launch");
    request->setResponseCallback(receiver.get(), httpresponse_selector(Receiver::onResponse));
    auto* client = engine::HttpClient::getInstance();
    client->send(request);
    client->poll();
    EXPECT_FALSE(client->waitForResponses(0.5));
    EXPECT_EQ(receiver->calls, 0);

    ASSERT_EQ(kill(server.pid(), SIGKILL), 0);
    EXPECT_EQ(server.stop(), -1);
    ASSERT_TRUE(client->waitForResponses(30));
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->reply.status, engine::HttpReplyStatus::kFailed);
    EXPECT_TRUE(logContains("the server is temporarily unavailable"));
    EXPECT_EQ(client->getPendingCount(), 0u);
}

}  // namespace
}  // namespace varn::test
