// What the client tests share: a response target that records what reached it, the fixtures (the
// engine with a fresh client, and the same with a real varn-services), the game's requests to the
// services built the way the game builds them, and a look into the server's SQLite file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServicesServer.h"

namespace varn::test {

struct Delivery {
    std::string tag;
    long code = 0;
    bool succeed = false;
    std::string body;
    std::string error;
    std::thread::id thread;
    unsigned frame = 0;
};

// What a target saw; outlives the target, so a test can look after the target is gone.
struct TargetRecord {
    std::vector<Delivery> deliveries;
    bool destroyed = false;
};

class RecordingTarget : public engine::Ref {
public:
    explicit RecordingTarget(TargetRecord& record) : record_(record) {}
    ~RecordingTarget() override { record_.destroyed = true; }

    void onResponse(engine::HttpClient* client, engine::HttpResponse* response);

    // Run inside the callback, after the delivery is recorded.
    std::function<void(engine::HttpResponse*)> then;

private:
    TargetRecord& record_;
};

// A POST with a tag whose response goes to the target.
engine::HttpRequest* makeRequest(const std::string& url, const std::string& tag, RecordingTarget* target);

class NetworkTest : public EngineTest {
protected:
    // Real time allowed for loopback replies; generous for a loaded machine under the sanitizers.
    static constexpr double kWaitSeconds = 30;

    void TearDown() override;
    static engine::HttpClient* client() { return engine::HttpClient::getInstance(); }
    static bool waitForReplies() { return client()->waitForResponses(kWaitSeconds); }
};

class ServicesNetworkTest : public NetworkTest {
protected:
    void SetUp() override;

    // The game's configured endpoint of a service on this server.
    static std::string statisticsUrl();
    static std::string backupUrl();

    // setbreak as the statistics sender builds it, signed with the configured post key.
    static engine::HttpRequest* setBreak(int breakId, const std::string& value, RecordingTarget* target);
    // existsfile / downloadfile for the user, with the developer key's digest.
    static engine::HttpRequest* backupRequest(const std::string& action, const std::string& userHash,
                                              RecordingTarget* target);
    // The multipart upload of a data base for the user.
    static engine::HttpRequest* uploadFile(const std::string& userHash, const std::string& bytes,
                                           RecordingTarget* target);

    // The first column of every row the query gives on the server's data base.
    std::vector<std::string> queryServer(const std::string& sql) const;

    ServicesServer server_;
};

}  // namespace varn::test
