// The fixture of the online screens: what the shop's fixture sets up (a copy of the packaged data
// base, the start's sheets and armatures, the sample catalogue, a running scene with the settings
// record) plus a real varn-services on loopback that every service host points at, another device
// that talks to it as the game would, and simulated time that stands still while a request is in
// flight, so an answer lands at the same simulated moment however long the server takes.
#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/SHA1.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Scene.h"
#include "tests/screens/menus/ShopScreensTest.h"
#include "tests/support/ServiceSigning.h"
#include "tests/support/ServicesServer.h"

namespace varn::test {

class OnlineScreensTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        ASSERT_TRUE(server_.start(serverConfig())) << server_.error() << "\n" << server_.log();
        server_.useInGameConfig();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        ShopScreensTest::TearDown();
    }
    // The server's configuration file; empty for the one built beside it.
    virtual std::string serverConfig() { return {}; }

    void settle() { settleRequests(); }
    bool run(const std::function<bool()>& predicate, double seconds) {
        return runUntilSettled(predicate, seconds);
    }
    void runSettled(double seconds) {
        runUntilSettled([] { return false; }, seconds);
    }

    // Fades to the screen as the menu does (with the fixture's record, or the one given) and runs
    // until its scene is on, its intro over and the answers of its first requests in.
    template <typename Screen>
    Screen* open(double introSeconds, VarnGameSetting* record = nullptr) {
        engine::Scene* scene = Screen::scene();
        scene->setTag(Screen::kSceneTag);
        scene->setUserData(record ? record : &setting());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
        EXPECT_TRUE(run([&] { return isRunningScene(scene); }, 1.0));
        runSettled(introSeconds);
        return dynamic_cast<Screen*>(scene->getChildByTag(Screen::kLayerTag));
    }
    bool isRunningScene(engine::Scene* scene) const {
        return runningScene() == scene && !dynamic_cast<engine::TransitionScene*>(runningScene());
    }
    // The layer of the running scene when it is of that kind (the fade over).
    template <typename Layer>
    Layer* running() const {
        if (dynamic_cast<engine::TransitionScene*>(runningScene())) return nullptr;
        return runningScene() ? dynamic_cast<Layer*>(runningScene()->getChildByTag(0)) : nullptr;
    }

    // A request of another device, its values encoded as the game encodes them; the answer's body.
    std::string post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& form) {
        httplib::Client client(server_.url());
        auto result = client.Post(path, signing::encodeForm(form), "application/x-www-form-urlencoded");
        return result ? result->body : std::string("<no answer>");
    }

    // An answer handed to a handler as the HTTP client would.
    static engine::HttpResponse* reply(const std::string& body, const char* tag = "POST test",
                                       bool succeed = true) {
        auto* request = engine::HttpRequest::create();
        request->setTag(tag);
        auto* response = new engine::HttpResponse(request);
        response->autorelease();
        response->setSucceed(succeed);
        response->setResponseCode(succeed ? 200 : 0);
        response->setErrorBuffer(succeed ? "" : "Couldn't connect to server");
        response->setResponseData(body);
        return response;
    }

    ServicesServer server_;
};

}  // namespace varn::test
