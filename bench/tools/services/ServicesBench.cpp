// Round trips of a small form request (existsfile) through the engine's client and a real
// varn-services on loopback: 1 and 16 requests in flight at a time (requests per second), and one
// at a time beside 900 and 10,000 slow clients from 160 machines (the connections the server holds,
// the memory they take in it, and whether the request is answered at all).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "tests/support/ProcessReadings.h"
#include "tests/support/ServiceSigning.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/SlowClients.h"

namespace {

namespace signing = varn::test::signing;

constexpr double kReplySeconds = 30;
// Beside the slow clients: well under their request deadline (30 s by default), so that a server
// that holds no more connections shows as not answering.
constexpr double kBesideSlowReplySeconds = 5;
constexpr int kConnectSeconds = 20;
// 127.0.0.40 to 127.0.0.199: 10,000 clients fit under the default cap of 64 per address.
constexpr size_t kSlowMachines = 160;
constexpr int kFirstSlowMachine = 40;
constexpr size_t kSpareFiles = 256;

class Counter : public engine::Ref {
public:
    void onResponse(engine::HttpClient*, engine::HttpResponse* response) {
        ++done;
        if (!response->isSucceed()) ++failed;
    }
    long done = 0;
    long failed = 0;
};

struct Endpoint {
    std::string url;
    std::string body;
};

std::optional<Endpoint> makeEndpoint(varn::test::ServicesServer& server) {
    engine::Config& config = engine::Config::shared();
    if (!server.start() || !config.loadFile(VARN_BIN_DIR "/varn-services.json")) return std::nullopt;
    std::string userHash = signing::sha1("bench player");
    std::string keyDigest = signing::sha1(config.getString("services.backupKey"));
    config.reset();
    auto* form = new engine::HttpRequest();
    form->addFormField("action", "existsfile");
    form->addFormField("gameid", "17");
    form->addFormField("platformid", "2");
    form->addFormField("languageid", "0");
    form->addFormField("postkey", signing::backupPostKey(0, keyDigest, userHash));
    form->addFormField("developerkey", keyDigest);
    form->addFormField("userhash", userHash);
    Endpoint endpoint{server.url() + "/backup/api.php", form->getRequestData()};
    form->release();
    return endpoint;
}

// The server (its default configuration, which pairs with varn.json) and a signed body, made once
// and stopped at exit.
const Endpoint* endpoint() {
    static varn::test::ServicesServer server;
    static const std::optional<Endpoint> result = makeEndpoint(server);
    return result ? &*result : nullptr;
}

void send(const Endpoint& target, Counter* counter) {
    auto* request = new engine::HttpRequest();
    request->setUrl(target.url);
    request->setTag("POST exists file");
    request->setRequestData(target.body);
    request->setResponseCallback(counter, httpresponse_selector(Counter::onResponse));
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void BM_RoundTrip(benchmark::State& state) {
    const Endpoint* target = endpoint();
    if (!target) {
        state.SkipWithError("varn-services did not start");
        return;
    }
    const long inFlight = state.range(0);
    auto* counter = new Counter();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    for (auto _ : state) {
        for (long i = 0; i < inFlight; ++i) send(*target, counter);
        if (!client->waitForResponses(kReplySeconds)) {
            state.SkipWithError("replies did not come");
            break;
        }
    }
    if (counter->failed > 0) state.SkipWithError("some requests failed");
    state.SetItemsProcessed(counter->done);
    state.counters["failed"] = static_cast<double>(counter->failed);
    counter->release();
    engine::HttpClient::destroyInstance();
}
BENCHMARK(BM_RoundTrip)->Arg(1)->Arg(16)->UseRealTime();

bool roundTrip(const Endpoint& target, Counter* counter, double seconds) {
    send(target, counter);
    return engine::HttpClient::getInstance()->waitForResponses(seconds) && counter->failed == 0;
}

void BM_RoundTripBesideSlowClients(benchmark::State& state) {
    const auto slowCount = static_cast<size_t>(state.range(0));
    if (!varn::test::raiseOpenFileLimit(slowCount + kSpareFiles)) {
        state.SkipWithError("the open-file limit is too low");
        return;
    }
    // A server of its own, so that its memory before the slow clients is the measure's start.
    varn::test::ServicesServer server;
    const std::optional<Endpoint> target = makeEndpoint(server);
    if (!target) {
        state.SkipWithError("varn-services did not start");
        return;
    }
    auto* counter = new Counter();
    // The workers' first request is behind the start, as it is in every iteration.
    const bool warm = roundTrip(*target, counter, kReplySeconds);
    const long residentBefore = varn::test::residentKb(server.pid());
    const size_t filesBefore = varn::test::openFiles(server.pid());
    varn::test::SlowClients slow(server.port(), slowCount, kSlowMachines, kFirstSlowMachine);
    const size_t connected = slow.connect(kConnectSeconds);
    slow.trickle();
    // Answered after the slow clients connected, the request was accepted after them too.
    const bool answered = warm && roundTrip(*target, counter, kBesideSlowReplySeconds);
    const size_t files = varn::test::openFiles(server.pid());
    const size_t held = files > filesBefore ? files - filesBefore : 0;
    const long grownKb = varn::test::residentKb(server.pid()) - residentBefore;
    if (!answered) {
        state.SkipWithError(("not answered within 5 s; the server holds " + std::to_string(held) + " of " +
                             std::to_string(connected) + " slow clients")
                                .c_str());
    }
    for (auto _ : state) {
        if (!roundTrip(*target, counter, kBesideSlowReplySeconds)) {
            state.SkipWithError("a reply did not come");
            break;
        }
    }
    state.counters["held"] = static_cast<double>(held);
    state.counters["grownKb"] = static_cast<double>(grownKb);
    state.counters["bytesPerHeld"] = held > 0 ? static_cast<double>(grownKb) * 1024 / held : 0;
    counter->release();
    engine::HttpClient::destroyInstance();
}
BENCHMARK(BM_RoundTripBesideSlowClients)
    ->Arg(900)
    ->Arg(10000)
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
