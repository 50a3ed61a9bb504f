// Round trips of a small form request (existsfile) through the engine's client and a real
// varn-services on loopback, 1 and 16 requests in flight at a time: requests per second.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "tests/support/ServiceSigning.h"
#include "tests/support/ServicesServer.h"

namespace {

namespace signing = varn::test::signing;

constexpr double kReplySeconds = 30;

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

}  // namespace
