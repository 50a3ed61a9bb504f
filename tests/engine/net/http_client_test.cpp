/*
 * Sends requests through HttpClient over loopback and checks what reaches the target, the log and
 * the server. A sending test creates a RecordingTarget, hands it to its requests, lets go of its
 * own reference and then waits, which runs the callbacks on the test's thread. The TargetRecord
 * lives on the test's stack and outlasts the target, so the checks come after the wait.
 * ServicesNetworkTest cases talk to a real varn-services and can look into its database and files;
 * NetworkTest cases use the loopback peers for refusals, silence and odd answers. Two tests, on
 * the time-outs and on the logged body, send nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "engine/application/DisplayLink.h"
#include "engine/director/Director.h"
#include "engine/network/HttpReply.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Config.h"
#include "tests/engine/net/LoopbackPeers.h"
#include "tests/engine/net/NetworkTestSupport.h"
#include "tests/support/ServiceSigning.h"

namespace varn::test {
namespace {

using engine::HttpClient;
using engine::HttpReply;
using engine::HttpReplyFrame;
using engine::HttpReplyStatus;

// Names the user in the backup requests, and is also the name of the .db3 file the server stores.
const std::string kUserHash = signing::sha1("player one");

// A data base's worth of bytes that a careless encoder would break: zeros, CR LF, boundary-like dashes.
std::string awkwardBytes() {
    // Assigning a literal stops at its terminator, so the zero byte has to be appended separately.
    std::string bytes = "SQLite format 3";
    bytes.push_back('\0');
    // The cast keeps the low eight bits: i = 36 gives 252, i = 37 gives 259, which becomes 3. As 7
    // and 256 share no factor, 256 steps pass through every byte value once, and 4096 steps do so
    // 16 times.
    for (int i = 0; i < 4096; ++i) bytes.push_back(static_cast<char>(i * 7));
    // The digits are those of the boundary in the header the upload test sets, so a body cut at
    // that boundary would come back short.
    bytes += "\r\n--\r\n-----------------------------02828345106583331574270050894--\r\n";
    return bytes;
}

std::string objectValue(const HttpReply& reply, size_t index, const char* name) {
    if (index >= reply.objects.size()) return "<none>";
    const std::string* text = reply.objects[index].findString(name);
    return text ? *text : "<none>";
}

TEST_F(ServicesNetworkTest, FormValuesArriveEncodedAndAreStored) {
    // Holds the characters that mean something in a form body, plus a two-byte UTF-8 letter. Sent
    // unencoded, the value would end at the first ampersand as "a b", and the rest would be read
    // as further fields.
    const std::string value = "a b&c=d%e+f/\xc3\xbc;postkey=x";
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    HttpReply reply;
    // The reply is parsed inside the callback, while the response is at hand; the local variable
    // keeps the result for the checks below.
    target->then = [&reply](engine::HttpResponse* response) {
        reply = HttpReply::read(response, HttpReplyFrame::kArray);
    };
    engine::HttpRequest* request = setBreak(42, value, target);
    EXPECT_EQ(request->getRequestDataForLog().find(engine::ServiceConfig::postKey()), std::string::npos);
    client()->send(request);
    // From here on the pending request holds the target. The pointer must not be used after the
    // wait, so the checks read the record.
    target->release();
    ASSERT_TRUE(waitForReplies());

    ASSERT_EQ(record.deliveries.size(), 1u);
    EXPECT_TRUE(record.deliveries[0].succeed) << record.deliveries[0].error;
    EXPECT_EQ(record.deliveries[0].code, 200);
    ASSERT_EQ(reply.status, HttpReplyStatus::kOk);
    EXPECT_EQ(objectValue(reply, 0, "error"), "0");
    // Reads the stored row itself, so the value must have survived both the client's encoding and
    // the server's decoding.
    EXPECT_EQ(queryServer("SELECT Value FROM Breaks WHERE BreakId = 42"), std::vector<std::string>{value});
    EXPECT_TRUE(logContains("POST result on server completed"));
    EXPECT_TRUE(logContains("response code: 200"));
}

TEST_F(ServicesNetworkTest, AMultipartUploadIsStoredAndDownloadsBackByteForByte) {
    const std::string bytes = awkwardBytes();
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    std::vector<HttpReply> replies;
    // Collects one entry per reply, in delivery order, so replies[1] belongs to the second
    // request. The test waits after each send to keep it so.
    target->then = [&replies](engine::HttpResponse* response) {
        replies.push_back(HttpReply::read(response, HttpReplyFrame::kArrayOrObject));
    };
    engine::HttpRequest* upload = uploadFile(kUserHash, bytes, target);
    // A caller's own multipart header must not contradict the boundary the transport chose.
    upload->setHeaders(
        {"Content-Type: multipart/form-data; "
         "boundary=---------------------------02828345106583331574270050894"});
    client()->send(upload);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].status, HttpReplyStatus::kOk) << record.deliveries[0].body;
    EXPECT_EQ(objectValue(replies[0], 0, "error"), "0");
    EXPECT_EQ(objectValue(replies[0], 0, "code").rfind("ORVK-", 0), 0u);
    // Compares the file on the server before any download, so damage done by the upload is told
    // apart from damage done on the way back.
    EXPECT_EQ(readFile(server_.dataDir() + "/backups/" + kUserHash + ".db3"), bytes);

    client()->send(backupRequest("existsfile", kUserHash, target));
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(objectValue(replies[1], 0, "error"), "0");

    // The hook runs for this reply too and adds a third HttpReply, which is not checked: the raw
    // body in the record is what counts here.
    client()->send(backupRequest("downloadfile", kUserHash, target));
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(record.deliveries.size(), 3u);
    EXPECT_TRUE(record.deliveries[2].succeed);
    EXPECT_EQ(record.deliveries[2].body, bytes);  // binary body, zeros included
    // The same target serves three requests in turn, so the test keeps its reference until the
    // last one has been answered.
    target->release();

    // Neither side ever logs a key or the digest that stands for it.
    const std::string secrets[] = {engine::ServiceConfig::postKey(), engine::ServiceConfig::backupKey(),
                                   signing::sha1(engine::ServiceConfig::backupKey())};
    // Read after all three requests, so the upload, the query and the download are all covered.
    std::string serverLog = server_.log();
    for (const auto& secret : secrets) {
        EXPECT_EQ(serverLog.find(secret), std::string::npos);
        EXPECT_FALSE(logContains(secret));
    }
}

TEST_F(ServicesNetworkTest, TheDirectorDeliversRepliesDuringFrames) {
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    // Taken before the send, so that the check below can demand a strictly later frame.
    unsigned sentAtFrame = engine::Director::getInstance()->getTotalFrames();
    client()->send(setBreak(1, "frame", target));
    target->release();
    EXPECT_TRUE(record.deliveries.empty()) << "never delivered from inside send()";

    // Frames come as fast as they can while the reply travels over loopback.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    // Ticks the display link instead of calling waitForReplies, since the point is that ordinary
    // frames deliver. The deadline turns a lost reply into a failed assertion below rather than an
    // endless loop.
    while (record.deliveries.empty() && std::chrono::steady_clock::now() < deadline) {
        engine::DisplayLink::tick();
    }
    ASSERT_EQ(record.deliveries.size(), 1u);
    EXPECT_TRUE(record.deliveries[0].succeed) << record.deliveries[0].error;
    EXPECT_GT(record.deliveries[0].frame, sentAtFrame);
    EXPECT_EQ(record.deliveries[0].thread, std::this_thread::get_id());
    EXPECT_EQ(client()->getPendingCount(), 0u);
}

TEST_F(ServicesNetworkTest, CallbacksRunOnceEachOnTheMainThreadOneAtATime) {
    constexpr int kInFlight = 16;
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    int depth = 0;
    int deepest = 0;
    bool inSend = false;
    bool calledInSend = false;
    // Captures by reference, so these locals must stay in scope until the wait is over.
    target->then = [&](engine::HttpResponse* response) {
        // True if a callback ever runs while a send() is still on the stack, whether that send
        // came from the loop below or from the follow-up.
        calledInSend = calledInSend || inSend;
        // A callback started from within another would raise depth to 2, and deepest would keep
        // that value after both had returned.
        deepest = std::max(deepest, ++depth);
        // The first reply starts a follow-up, whose own reply must come in a later turn.
        if (response->getHttpRequest()->getTag() == "break 0") {
            inSend = true;
            // The target pointer is still valid although the test has released it: the request
            // being answered keeps it until its callback returns.
            client()->send(setBreak(100, "follow-up", target));
            inSend = false;
        }
        --depth;
    };
    for (int i = 0; i < kInFlight; ++i) {
        engine::HttpRequest* request = setBreak(i, "parallel", target);
        // Replaces the tag setBreak gave, so the replies can be told apart; the follow-up keeps
        // "POST result on server" and is recognised by it.
        request->setTag("break " + std::to_string(i));
        inSend = true;
        client()->send(request);
        inSend = false;
    }
    target->release();
    ASSERT_TRUE(waitForReplies());

    ASSERT_EQ(record.deliveries.size(), static_cast<size_t>(kInFlight + 1));
    // The set drops duplicates: 17 deliveries with 17 different tags mean that no request was
    // answered twice and none was left out.
    std::set<std::string> tags;
    size_t firstAt = 0;
    size_t followUpAt = 0;
    for (size_t i = 0; i < record.deliveries.size(); ++i) {
        const Delivery& d = record.deliveries[i];
        EXPECT_TRUE(d.succeed) << d.tag << ": " << d.error;
        EXPECT_EQ(d.thread, std::this_thread::get_id());
        tags.insert(d.tag);
        if (d.tag == "break 0") firstAt = i;
        if (d.tag == "POST result on server") followUpAt = i;
    }
    EXPECT_EQ(tags.size(), static_cast<size_t>(kInFlight + 1)) << "each request answered exactly once";
    EXPECT_GT(followUpAt, firstAt);
    EXPECT_FALSE(calledInSend);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(record.destroyed);
    // Break ids 0 to 15 from the loop and 100 from the follow-up make 17 rows.
    EXPECT_EQ(queryServer("SELECT COUNT(*) FROM Breaks"), std::vector<std::string>{"17"});
}

// Between frames the replies land in the order the requests went out, whatever order they finished
// in, and a request sent from one of those callbacks is answered at the same boundary.
TEST_F(NetworkTest, ASettleDeliversInSendingOrderWithinOneFrameBoundary) {
    // The hook below calls server.url(), so the server has to stay in scope until settle has
    // returned.
    OutOfOrderServer server;
    RefusingPort refusing;
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    // Reacts to the tag, not the path: the follow-up also goes to /second but has another tag, so
    // its own reply does not start one more request.
    target->then = [&](engine::HttpResponse* response) {
        if (response->getHttpRequest()->getTag() == "second")
            client()->send(makeRequest(server.url("/second"), "sent by a callback", target));
    };
    // The server holds /first until /second has been answered, so the first request sent finishes
    // after the third. Delivery in order of completion would therefore show up in the tags.
    client()->send(makeRequest(server.url("/first"), "first", target));
    client()->send(makeRequest(refusing.url(), "refused", target));
    client()->send(makeRequest(server.url("/second"), "second", target));
    target->release();
    // No frame is ticked between here and the checks, so each delivery must carry this same
    // number.
    const unsigned frame = engine::Director::getInstance()->getTotalFrames();

    EXPECT_TRUE(client()->settle(kWaitSeconds));

    std::vector<std::string> tags;
    for (const Delivery& d : record.deliveries) {
        tags.push_back(d.tag);
        EXPECT_EQ(d.frame, frame) << d.tag;
    }
    const std::vector<std::string> expected = {"first", "refused", "second", "sent by a callback"};
    EXPECT_EQ(tags, expected);
    ASSERT_EQ(record.deliveries.size(), 4u);
    EXPECT_EQ(record.deliveries[0].body, "first");
    // The refused request keeps its place between the two answered ones; a failure does not jump
    // the queue.
    EXPECT_FALSE(record.deliveries[1].succeed);
    EXPECT_EQ(client()->getPendingCount(), 0u);
}

TEST_F(ServicesNetworkTest, ARequestKeepsItsTargetAliveUntilItsCallbackHasRun) {
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    bool aliveInCallback = false;
    // Looks at the flag from inside the callback, since afterwards the target may rightly be gone.
    target->then = [&](engine::HttpResponse*) { aliveInCallback = !record.destroyed; };
    client()->send(setBreak(7, "kept", target));
    // The owner lets go at once (a purged singleton, a closed scene): the request still holds it.
    target->release();
    // Empties the pool first, so the next check shows that the pending request holds the target
    // and not a reference waiting to be released.
    engine::AutoreleasePool::drain();
    EXPECT_FALSE(record.destroyed);

    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(record.deliveries.size(), 1u);
    EXPECT_TRUE(aliveInCallback);
    // Drops what the delivery may have left in the pool, so that the last reference to the target
    // is gone before the check.
    engine::AutoreleasePool::drain();
    EXPECT_TRUE(record.destroyed) << "released once its callback has run";
}

// Covers two ways to give up a pending request, cancelling by target and destroying the client.
// Each target has its own record, so a reply that went astray would show where it landed.
TEST_F(ServicesNetworkTest, ADroppedTargetIsNeverCalledWhenItsReplyArrives) {
    TargetRecord cancelled;
    TargetRecord dropped;
    TargetRecord witness;
    RecordingTarget* first = new RecordingTarget(cancelled);
    client()->send(setBreak(1, "cancelled", first));
    // Comes before the release, while the test's own reference still keeps the pointer valid.
    HttpClient::getInstance()->cancelRequestsForTarget(first);
    first->release();
    engine::AutoreleasePool::drain();
    EXPECT_TRUE(cancelled.destroyed) << "the client let go of it at once";

    RecordingTarget* second = new RecordingTarget(dropped);
    client()->send(setBreak(2, "dropped", second));
    second->release();
    // The second request is still pending here; destroying the client has to give up its hold on
    // the target without calling it.
    HttpClient::destroyInstance();
    engine::AutoreleasePool::drain();
    EXPECT_TRUE(dropped.destroyed);

    // A later request on the fresh client gets its reply; the dropped ones never reach anyone.
    RecordingTarget* third = new RecordingTarget(witness);
    client()->send(setBreak(3, "witness", third));
    third->release();
    // Waiting for the witness also gives the client a chance to deliver a dropped reply wrongly
    // before the records are checked.
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(witness.deliveries.size(), 1u);
    EXPECT_TRUE(cancelled.deliveries.empty());
    EXPECT_TRUE(dropped.deliveries.empty());
}

TEST_F(NetworkTest, TimeOutsAreProcessWideAndStartAtTheDefaults) {
    EXPECT_EQ(client()->getTimeoutForConnect(), 30);
    EXPECT_EQ(client()->getTimeoutForRead(), 60);
    // What the start scene does at launch: three quarters of the current values, whole seconds.
    client()->setTimeoutForConnect(client()->getTimeoutForConnect() * 3 / 4);
    // Multiplies before dividing, as 3 / 4 alone is 0 in whole numbers: 60 * 3 / 4 is 45, and 30 *
    // 3 / 4 above is 22, cut from 22.5.
    client()->setTimeoutForRead(client()->getTimeoutForRead() * 3 / 4);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 22);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 45);
}

TEST_F(NetworkTest, ARefusedConnectionFailsWithTheUnavailableLines) {
    RefusingPort port;
    // Port 0 means the socket could not be set up, and the test would then fail for another reason
    // than a refusal.
    ASSERT_GT(port.port(), 0);
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    HttpReply reply;
    target->then = [&reply](engine::HttpResponse* response) {
        reply = HttpReply::read(response, HttpReplyFrame::kArray);
    };
    client()->send(makeRequest(port.url("/launch/api.php"), "POST refused", target));
    target->release();
    ASSERT_TRUE(waitForReplies());

    ASSERT_EQ(record.deliveries.size(), 1u);
    const Delivery& d = record.deliveries[0];
    EXPECT_FALSE(d.succeed);
    // No HTTP answer arrived, so there is no status to report; the cause is in the error text,
    // which the log must repeat.
    EXPECT_EQ(d.code, 0);
    EXPECT_FALSE(d.error.empty());
    EXPECT_EQ(reply.status, HttpReplyStatus::kFailed);
    EXPECT_TRUE(logContains("POST refused completed"));
    EXPECT_TRUE(logContains("response code: 0"));
    EXPECT_TRUE(logContains("response failed"));
    EXPECT_TRUE(logContains("error buffer: " + d.error));
    EXPECT_TRUE(logContains("the server is temporarily unavailable"));
}

TEST_F(NetworkTest, APeerThatNeverAnswersTimesOut) {
    SilentPort port;
    ASSERT_GT(port.port(), 0);
    // One second instead of the default 60, which would outlast the 30 seconds waitForReplies
    // allows. The connection itself succeeds from the backlog, so it is the read limit that ends
    // this request.
    client()->setTimeoutForRead(1);
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    client()->send(makeRequest(port.url("/launch/api.php"), "POST silent", target));
    target->release();
    ASSERT_TRUE(waitForReplies());

    ASSERT_EQ(record.deliveries.size(), 1u);
    EXPECT_FALSE(record.deliveries[0].succeed);
    EXPECT_NE(record.deliveries[0].error.find("timed out"), std::string::npos) << record.deliveries[0].error;
}

TEST_F(NetworkTest, ServerFailuresAndOddBodiesReachTheTarget) {
    // Keeps two verdicts apart: succeed is the client's, from the transfer and the status, while
    // reply is what HttpReply makes of the body.
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool succeed;
        HttpReplyStatus reply;
    };
    // The first case has a body that would parse, so it shows that a 500 outranks its content. The
    // binary body is given an explicit length because it contains a zero, where a plain string
    // constructor would stop.
    const Case kCases[] = {
        {"500 with a well-formed body", 500, R"([{"error":"0"}])", false, HttpReplyStatus::kFailed},
        {"404", 404, "not here", false, HttpReplyStatus::kFailed},
        {"empty body", 200, "", true, HttpReplyStatus::kEmptyBody},
        {"binary body", 200, std::string("[\0\xff\x01]", 4), true, HttpReplyStatus::kBadBody},
        {"web page", 200, "<html>maintenance</html>", true, HttpReplyStatus::kBadBody},
    };
    CannedServer peer;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // May change the answer here because the wait at the end of the previous round left no
        // request in flight.
        peer.answer(c.status, c.body);
        TargetRecord record;
        RecordingTarget* target = new RecordingTarget(record);
        HttpReply reply;
        target->then = [&reply](engine::HttpResponse* response) {
            reply = HttpReply::read(response, HttpReplyFrame::kArrayOrObject);
        };
        client()->send(makeRequest(peer.url(), "POST odd", target));
        target->release();
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(record.deliveries.size(), 1u);
        EXPECT_EQ(record.deliveries[0].code, c.status);
        EXPECT_EQ(record.deliveries[0].succeed, c.succeed);
        // An error status still brings its body along, unlike a reply that is cut off at its
        // limit.
        EXPECT_EQ(record.deliveries[0].body, c.body);
        EXPECT_EQ(reply.status, c.reply);
        EXPECT_TRUE(record.destroyed);
    }
}

// A reply longer than its request takes (a 1 GB download once went into memory and onto disk) is
// aborted and fails with nothing of its body, whether the server announces its length or streams it;
// a request that sets no limit takes the configured one.
TEST_F(NetworkTest, AReplyPastItsLimitFailsWithNothingOfIt) {
    // Small enough for the 50'000-byte replies to pass it, and different from the 1000 used per
    // request, so the error text tells which limit applied.
    constexpr int kConfiguredLimit = 2000;
    engine::Config::shared().setInt("services.maxReplyBytes", kConfiguredLimit);
    struct Case {
        const char* name;
        size_t limit;  // 0: the configured one
        size_t bodySize;
        bool chunked;
        bool succeed;
    };
    // The limit itself is still allowed: 1000 bytes pass a limit of 1000, and 1001 fail. The case
    // with a limit of 100'000 shows that a request may also go above the configured 2000.
    const Case kCases[] = {
        {"announced, past the request's limit", 1000, 1001, false, false},
        {"streamed, past the request's limit", 1000, 50'000, true, false},
        {"announced, at the request's limit", 1000, 1000, false, true},
        {"streamed, within the request's limit", 100'000, 50'000, true, true},
        {"announced, past the configured limit", 0, kConfiguredLimit + 1, false, false},
        {"streamed, past the configured limit", 0, 50'000, true, false},
        {"streamed, within the configured limit", 0, kConfiguredLimit, true, true},
    };
    CannedServer peer;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        peer.answer(200, std::string(c.bodySize, 'b'), c.chunked);
        TargetRecord record;
        RecordingTarget* target = new RecordingTarget(record);
        engine::HttpRequest* request = makeRequest(peer.url(), "POST large", target);
        // Passing 0 leaves the choice to the configuration, so those cases must fail at 2001 bytes
        // and pass at 2000.
        request->setMaxResponseBytes(c.limit);
        client()->send(request);
        target->release();
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(record.deliveries.size(), 1u);
        const Delivery& d = record.deliveries[0];
        EXPECT_EQ(d.succeed, c.succeed) << d.error;
        // A reply cut off midway must leave an empty body, not the part that had already arrived.
        EXPECT_EQ(d.body.size(), c.succeed ? c.bodySize : 0u);
        if (!c.succeed) {
            // Works out the limit the message should name: 1000 where the request set it, 2000
            // where it passed 0.
            const size_t limit = c.limit > 0 ? c.limit : kConfiguredLimit;
            EXPECT_EQ(d.error, "reply longer than " + std::to_string(limit) + " bytes");
        }
    }
}

// Keys and signatures never reach the log, however the body was made.
TEST_F(NetworkTest, PostAndDeveloperKeysAreLeftOutOfTheLoggedBody) {
    // These requests are never sent, so the test holds them itself through RefPtr.
    engine::RefPtr<engine::HttpRequest> fields = engine::HttpRequest::create();
    fields->addFormField("action", "existsfile");
    fields->addFormField("postkey", "signature1");
    fields->addFormField("developerkey", "secret2");
    fields->addFormField("userhash", "hash3");
    engine::RefPtr<engine::HttpRequest> raw = engine::HttpRequest::create();
    // The same body as one finished string, so leaving the keys out cannot depend on their having
    // been added as fields.
    raw->setRequestData("action=existsfile&postkey=signature1&developerkey=secret2&userhash=hash3");
    for (const engine::HttpRequest* request : {fields.get(), raw.get()}) {
        EXPECT_EQ(request->getRequestData(),
                  "action=existsfile&postkey=signature1&developerkey=secret2&userhash=hash3");
        // The names stay with empty values, so the log still shows that the keys were sent; the
        // user hash is not left out.
        EXPECT_EQ(request->getRequestDataForLog(), "action=existsfile&postkey=&developerkey=&userhash=hash3");
    }
}

TEST_F(NetworkTest, AnAddressThatIsNotAWebAddressFailsWithoutATransfer) {
    TargetRecord record;
    RecordingTarget* target = new RecordingTarget(record);
    // This path usually exists on a Unix system, so the empty body checked below shows that the
    // file was not read.
    client()->send(makeRequest("file:///etc/passwd", "POST file", target));
    client()->send(makeRequest("not a url", "POST garbage", target));
    target->release();
    // Even a request that can be turned down at once reports its failure later, not from inside
    // send().
    EXPECT_TRUE(record.deliveries.empty());
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(record.deliveries.size(), 2u);
    for (const auto& d : record.deliveries) {
        EXPECT_FALSE(d.succeed) << d.tag;
        EXPECT_TRUE(d.body.empty()) << d.tag;
    }
}

}  // namespace
}  // namespace varn::test
