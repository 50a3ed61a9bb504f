/*
 * Feeds hand-built responses to HttpReply::read and checks the status, the number of parsed
 * objects and the log lines that come out. The fixture mutes stderr and captures the log around
 * each test, so log text is asserted along with the result. The cases run from a well-framed body
 * through bad and empty ones to a failed request and a null response.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"

namespace {

using engine::HttpReply;
using engine::HttpReplyFrame;
using engine::HttpReplyStatus;

class HttpReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setStderrEnabled(false);
        engine::LogCapture::start();
        engine::LogCapture::clear();
    }
    void TearDown() override {
        engine::LogCapture::stop();
        engine::LogCapture::clear();
        engine::LogSink::setStderrEnabled(true);
        // Drained last, so objects a test left in the autorelease pool do not live on into the
        // next test.
        engine::AutoreleasePool::drain();
    }

    // A response as the client hands it over, for a request tagged "POST test".
    static engine::RefPtr<engine::HttpResponse> response(bool succeed, long code, std::string body) {
        engine::RefPtr<engine::HttpRequest> request = engine::HttpRequest::create();
        request->setTag("POST test");
        auto* raw = new engine::HttpResponse(request.get());
        engine::RefPtr<engine::HttpResponse> held = raw;
        // The RefPtr holds its own reference by now, so this drops the one that came with new and
        // leaves held as the only owner. Released before held existed, the response would be gone.
        raw->release();
        raw->setSucceed(succeed);
        raw->setResponseCode(code);
        raw->setResponseData(std::move(body));
        if (!succeed) raw->setErrorBuffer("Connection refused");
        return held;
    }
};

TEST_F(HttpReplyTest, ChecksTheFrameBeforeParsing) {
    struct Case {
        const char* name;
        std::string body;
        HttpReplyFrame frame;
        HttpReplyStatus status;
        size_t objects;
    };
    // The frame check looks at the very first and last byte: one leading space or a trailing
    // newline gives kBadBody, although JsonReader itself accepts white space. The binary body
    // needs its explicit length 3, since a plain literal would end at the leading zero byte and
    // count as empty.
    const Case kCases[] = {
        {"array", R"([{"error":"0"}])", HttpReplyFrame::kArray, HttpReplyStatus::kOk, 1},
        {"object where only arrays may come", R"({"a":{"error":"0"}})", HttpReplyFrame::kArray,
         HttpReplyStatus::kBadBody, 0},
        {"object where objects may come", R"({"a":{"error":"0"}})", HttpReplyFrame::kArrayOrObject,
         HttpReplyStatus::kOk, 1},
        {"empty object", "{}", HttpReplyFrame::kArrayOrObject, HttpReplyStatus::kOk, 0},
        {"character before the bracket", R"( [{"error":"0"}])", HttpReplyFrame::kArray,
         HttpReplyStatus::kBadBody, 0},
        {"character after the bracket", "[]\n", HttpReplyFrame::kArray, HttpReplyStatus::kBadBody, 0},
        {"framed but not JSON", "[oops]", HttpReplyFrame::kArray, HttpReplyStatus::kBadBody, 0},
        {"binary", std::string("\x00\x9f\x01", 3), HttpReplyFrame::kArrayOrObject, HttpReplyStatus::kBadBody,
         0},
        {"empty", "", HttpReplyFrame::kArray, HttpReplyStatus::kEmptyBody, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // One capture spans the whole loop; without clearing, the "server error" count would add
        // up over the cases.
        engine::LogCapture::clear();
        auto held = response(true, 200, c.body);
        HttpReply reply = HttpReply::read(held.get(), c.frame);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.objects.size(), c.objects);
        EXPECT_TRUE(engine::LogCapture::contains("POST test completed"));
        EXPECT_TRUE(engine::LogCapture::contains("response code: 200"));
        EXPECT_EQ(engine::LogCapture::count("server error"), c.status == HttpReplyStatus::kBadBody ? 1u : 0u);
        EXPECT_FALSE(engine::LogCapture::contains("response failed"));
    }
}

TEST_F(HttpReplyTest, AFailedRequestLogsItsLinesAndYieldsNothing) {
    // The body is valid JSON on purpose: a failed request must yield no objects whatever it
    // carries.
    auto held = response(false, 500, R"([{"error":"0"}])");
    HttpReply reply = HttpReply::read(held.get(), HttpReplyFrame::kArray);
    EXPECT_EQ(reply.status, HttpReplyStatus::kFailed);
    EXPECT_TRUE(reply.objects.empty());
    const std::vector<std::string> expected = {"POST test completed", "response code: 500", "response failed",
                                               "error buffer: Connection refused",
                                               "the server is temporarily unavailable"};
    EXPECT_EQ(engine::LogCapture::lines(), expected);
}

TEST_F(HttpReplyTest, NoResponseLogsNothing) {
    EXPECT_EQ(HttpReply::read(nullptr, HttpReplyFrame::kArray).status, HttpReplyStatus::kNoResponse);
    EXPECT_TRUE(engine::LogCapture::lines().empty());
}

}  // namespace
