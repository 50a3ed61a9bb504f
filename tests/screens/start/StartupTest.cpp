/*
 * Runs the real app against a test server: SetUp starts the server and connects the launch seams,
 * launch() replaces the app, and TearDown ends it before the engine goes. Waits pass through
 * runWithServer, which settles requests in flight before it asks its predicate. The node getters
 * descend from the start logo and give nullptr when a link is missing. The row counters open the
 * data base files themselves, not through the app, and give -1 when they cannot count.
 */
#include "tests/screens/start/StartupTest.h"

#include <filesystem>

#include "app/VarnLaunchSeams.h"
#include "data/SHA1.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/network/HttpClient.h"
#include "engine/network/ServiceConfig.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/render/Label.h"
#include "menus/VarnMenu.h"
#include "store/VarnDBConnection.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"

namespace varn::test {

void StartupTest::SetUp() {
    EngineTest::SetUp();
    // A failure here skips the test's body but not TearDown, which therefore has to cope with an
    // app_ that is still null.
    ASSERT_TRUE(server_.start()) << server_.error() << "\n" << server_.log();
    server_.useInGameConfig();
    // A start scene built without the app reaches the layers above it as the launched app's does.
    VarnLaunchSeams::connect();
}

void StartupTest::TearDown() {
    // The singletons a test made without the app go the way the app's end takes them.
    if (!app_) app_ = std::make_unique<AppDelegate>();
    // closeApp() returns at once without an app, so the one made above is what gets the client and
    // the director destroyed.
    closeApp();
    EngineTest::TearDown();
}

void StartupTest::launch() {
    closeApp();
    app_ = std::make_unique<AppDelegate>();
    ASSERT_TRUE(app_->launch());
}

void StartupTest::closeApp() {
    if (!app_) return;
    // The app goes first, while the client and the director its destructor may still need exist.
    // Pointers to either taken before this call must not be used after it.
    app_.reset();
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
}

bool StartupTest::runWithServer(const std::function<bool()>& predicate, double seconds) {
    return runUntil(
        [&] {
            settleRequests();
            return predicate();
        },
        seconds);
}

bool StartupTest::runToMenu() {
    return runWithServer(
        [&] {
            engine::Scene* scene = runningScene();
            // While a fade lasts, the transition is itself the running scene, so it is ruled out
            // before the tag is compared.
            return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
                   scene->getTag() == VarnMenu::kSceneTag;
        },
        kStartupSeconds);
}

void StartupTest::settleRequests() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->getPendingCount() > 0) {
        EXPECT_TRUE(http->waitForResponses(kNetworkWaitSeconds));
    }
}

engine::Node* StartupTest::startLogo() const {
    return findByTags({VarnStart::kLayerTag, VarnStart::kTagLogo});
}

engine::Node* StartupTest::logoChild(int tag) const {
    engine::Node* logo = startLogo();
    return logo ? logo->getChildByTag(tag) : nullptr;
}

// The marker differs from the empty text, which a test expects after a fresh start is chosen, so a
// missing label cannot pass for a cleared one.
std::string StartupTest::searchText() const {
    auto* label = dynamic_cast<engine::Label*>(logoChild(VarnStart::kTagSearchLabel));
    return label ? label->getString() : "<no search label>";
}

VarnGameSetting* StartupTest::menuSetting() const {
    engine::Scene* scene = runningScene();
    if (!scene || scene->getTag() != VarnMenu::kSceneTag) return nullptr;
    return VarnGameSetting::ofScene(scene);
}

void StartupTest::createDataBase() {
    ASSERT_EQ(VarnWorkingDB()._dataBaseCopy(), VarnWorkingDB::CopyResult::kCreated);
}

std::string StartupTest::dataBasePath() const { return VarnWorkingDB::dataBasePath(); }

std::string StartupTest::backupPath() const {
    return (std::filesystem::path(server_.dataDir()) / "backups" /
            (VarnWorkingPlatform::getUserHash() + ".db3"))
        .string();
}

// Both arguments go into the SQL as they stand: "Battles" with the default gives "select count(*)
// from Battles where 1", which counts every row.
int StartupTest::serverRows(const std::string& table, const std::string& where) const {
    VarnDBConnection db;
    if (!db.open((std::filesystem::path(server_.dataDir()) / "services.db3").string())) return -1;
    VarnDBTable rows = db.query("select count(*) from " + table + " where " + where);
    return rows.ok && !rows.empty() ? rows.integer(0, 0) : -1;
}

int StartupTest::localBattleRows() const {
    VarnDBConnection db;
    if (!db.open(dataBasePath())) return -1;
    VarnDBTable rows = db.query("select count(*) from LogGamesPlayed");
    return rows.ok && !rows.empty() ? rows.integer(0, 0) : -1;
}

std::string StartupTest::text(const std::string& key) { return VarnLocalized::getString(key); }

void StartupTest::expectNoSecretInLog() const {
    const engine::Config& config = engine::Config::shared();
    const std::string secrets[] = {
        engine::ServiceConfig::postKey(),
        engine::ServiceConfig::backupKey(),
        SHA1::getString(engine::ServiceConfig::backupKey()),
        config.getString("seal.key"),
        config.getString("dataFileKey"),
    };
    for (const std::string& secret : secrets) {
        // An empty text is found at position 0 of every line, so an unset key would make each line
        // look like a leak.
        ASSERT_FALSE(secret.empty());
        for (const std::string& line : logLines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // Logged bodies keep their signature and key fields, empty.
    for (const std::string field : {"postkey=", "developerkey="}) {
        for (const std::string& line : logLines()) {
            for (size_t at = line.find(field); at != std::string::npos; at = line.find(field, at + 1)) {
                const size_t value = at + field.size();
                // A field is empty when the line ends or '&' follows: "postkey=&a=1" passes,
                // "postkey=ab" fails.
                EXPECT_TRUE(value == line.size() || line[value] == '&') << line;
            }
        }
    }
}

}  // namespace varn::test
