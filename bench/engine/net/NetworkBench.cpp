// The client's own cost per request, without the network: building and form-encoding a request as
// the statistics sender does, and checking and parsing the reply a service sends back. The goal is
// well under 50 microseconds for the whole, so that the network always dominates.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"

namespace {

// Any key will do: the benchmark measures the client's own cost, not the service's check.
constexpr const char* kPostKey = "bench-post-key";
constexpr const char* kSignature = "3f0a9c1e5b7d2f4a6c8e0b1d3f5a7c9e";

// A setbattle reply confirming twenty rows, the largest the game sends.
std::string battleReply() {
    std::string body = "[";
    for (int i = 0; i < 20; ++i) {
        if (i > 0) body += ',';
        body += R"({"error":"0","id":")" + std::to_string(1000 + i) + R"("})";
    }
    return body + "]";
}

engine::HttpRequest* buildRequest() {
    auto* request = new engine::HttpRequest();
    request->setUrl("http://127.0.0.1:8765/launch/api.php");
    request->setTag("POST result on server");
    request->addFormField("action", "setbreak");
    request->addFormField("gameid", "17");
    request->addFormField("platformid", "2");
    request->addFormField("languageid", "7");
    request->addFormField("breakid", "3");
    request->addFormField("value", "credits 120 != 95 & boosters");
    request->addFormField("md5", kSignature);
    request->addFormField("postkey", kPostKey, true);
    return request;
}

void BM_BuildRequest(benchmark::State& state) {
    for (auto _ : state) {
        engine::HttpRequest* request = buildRequest();
        benchmark::DoNotOptimize(request->getRequestData().data());
        request->release();
    }
}
BENCHMARK(BM_BuildRequest);

void BM_ParseReply(benchmark::State& state) {
    const std::string body = battleReply();
    for (auto _ : state) {
        auto objects = engine::JsonReader::parse(body);
        benchmark::DoNotOptimize(objects);
    }
}
BENCHMARK(BM_ParseReply);

// Build, encode, then the reply check and parse a handler runs: everything the client does per
// request besides the transfer itself.
void BM_ClientCostPerRequest(benchmark::State& state) {
    engine::LogSink::setStderrEnabled(false);
    const std::string body = battleReply();
    for (auto _ : state) {
        engine::HttpRequest* request = buildRequest();
        auto* response = new engine::HttpResponse(request);
        response->setSucceed(true);
        response->setResponseCode(200);
        response->setResponseData(body);
        engine::HttpReply reply = engine::HttpReply::read(response, engine::HttpReplyFrame::kArray);
        benchmark::DoNotOptimize(reply.objects.data());
        response->release();
        request->release();
    }
    engine::LogSink::setStderrEnabled(true);
}
BENCHMARK(BM_ClientCostPerRequest);

}  // namespace
