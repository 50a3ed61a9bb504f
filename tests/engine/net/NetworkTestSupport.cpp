/*
 * Builds the requests the tests send and turns the replies into records they can check. A builder
 * reads host and key from ServiceConfig on each call, so ServicesNetworkTest::SetUp has to start
 * the server and call useInGameConfig before any of them runs. The builders start from
 * makeRequest, which ties URL, tag and target together, then add the fields and the signature; the
 * test sends the result itself. The reply comes back through RecordingTarget::onResponse, which
 * stores a Delivery before it runs the test's own hook.
 */
#include "tests/engine/net/NetworkTestSupport.h"

#include "engine/director/Director.h"
#include "engine/network/ServiceConfig.h"
#include "tests/support/ServiceSigning.h"

namespace varn::test {

namespace {

// Goes into both the request fields and the signatures, so the two must keep using the same
// constant.
constexpr int kLanguage = 0;
constexpr int kBackupMode = 0;

// Serves the plain form requests; uploadFile adds its own multipart fields and puts the action
// into the URL instead.
void addCommonFields(engine::HttpRequest* request, const char* action) {
    request->addFormField("action", action);
    request->addFormField("gameid", std::to_string(signing::kGameId));
    request->addFormField("platformid", std::to_string(signing::kPlatformId));
    request->addFormField("languageid", std::to_string(kLanguage));
}

}  // namespace

void RecordingTarget::onResponse(engine::HttpClient*, engine::HttpResponse* response) {
    Delivery d;
    d.tag = response->getHttpRequest()->getTag();
    d.code = response->getResponseCode();
    d.succeed = response->isSucceed();
    d.body = response->getResponseData();
    d.error = response->getErrorBuffer();
    // Thread and frame are taken inside the callback, because they describe when and where the
    // client delivered.
    d.thread = std::this_thread::get_id();
    d.frame = engine::Director::getInstance()->getTotalFrames();
    // Stored before the hook runs, so a hook that sends a follow-up cannot get ahead of this
    // delivery in the record.
    record_.deliveries.push_back(std::move(d));
    // The hook is optional, and calling an empty std::function would throw.
    if (then) then(response);
}

engine::HttpRequest* makeRequest(const std::string& url, const std::string& tag, RecordingTarget* target) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(url);
    request->setTag(tag);
    request->setResponseCallback(target, httpresponse_selector(RecordingTarget::onResponse));
    return request;
}

void NetworkTest::TearDown() {
    // Goes first, while the engine is still up: requests left pending are dropped, and the next
    // test starts with a new client.
    engine::HttpClient::destroyInstance();
    EngineTest::TearDown();
}

void ServicesNetworkTest::SetUp() {
    NetworkTest::SetUp();
    // A failed start ends SetUp here, and GoogleTest then skips the test body, so no request goes
    // out with the config unchanged.
    ASSERT_TRUE(server_.start()) << server_.error() << "\n" << server_.log();
    server_.useInGameConfig();
}

std::string ServicesNetworkTest::statisticsUrl() {
    return engine::ServiceConfig::host(engine::ServiceHost::kStatistics) + "/launch/api.php";
}

std::string ServicesNetworkTest::backupUrl() {
    return engine::ServiceConfig::host(engine::ServiceHost::kBackup) + "/backup/api.php";
}

engine::HttpRequest* ServicesNetworkTest::setBreak(int breakId, const std::string& value,
                                                   RecordingTarget* target) {
    // Read once and used for both the md5 and the postkey field, so the two cannot disagree.
    std::string postKey = engine::ServiceConfig::postKey();
    auto* request = makeRequest(statisticsUrl(), "POST result on server", target);
    addCommonFields(request, "setbreak");
    request->addFormField("breakid", std::to_string(breakId));
    request->addFormField("value", value);
    // The break id is signed as the same decimal text that the breakid field carries, "42" for 42.
    // The value is no input to the signature.
    request->addFormField("md5", signing::statisticsMd5(postKey, kLanguage, std::to_string(breakId)));
    request->addFormField("postkey", postKey, true);
    return request;
}

engine::HttpRequest* ServicesNetworkTest::backupRequest(const std::string& action,
                                                        const std::string& userHash,
                                                        RecordingTarget* target) {
    // The digest, not the key itself, is sent as developerkey, and it also goes into the postkey
    // signature.
    std::string keyDigest = signing::sha1(engine::ServiceConfig::backupKey());
    auto* request = makeRequest(backupUrl(), "POST " + action, target);
    addCommonFields(request, action.c_str());
    request->addFormField("postkey", signing::backupPostKey(kLanguage, keyDigest, userHash));
    request->addFormField("developerkey", keyDigest, true);
    request->addFormField("userhash", userHash);
    return request;
}

engine::HttpRequest* ServicesNetworkTest::uploadFile(const std::string& userHash, const std::string& bytes,
                                                     RecordingTarget* target) {
    std::string keyDigest = signing::sha1(engine::ServiceConfig::backupKey());
    auto* request = makeRequest(backupUrl() + "?action=uploadfile", "UPLOAD FILE", target);
    request->addMultipartField("gameid", std::to_string(signing::kGameId));
    request->addMultipartField("languageid", std::to_string(kLanguage));
    request->addMultipartField("platformid", std::to_string(signing::kPlatformId));
    request->addMultipartField("developerkey", keyDigest);
    request->addMultipartField("type", std::to_string(kBackupMode));
    request->addMultipartField("postkey", signing::backupPostKey(kLanguage, keyDigest, userHash));
    // The user hash has no field of its own here: it goes along with the file part and into the
    // signature.
    request->addMultipartFile("userfile", userHash, "application/octet-stream", bytes);
    return request;
}

std::vector<std::string> ServicesNetworkTest::queryServer(const std::string& sql) const {
    return server_.query(sql);
}

}  // namespace varn::test
