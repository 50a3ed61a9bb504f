// The fixture of the start-up tests: the real app object on the built package, a real varn-services
// on a free loopback port that every service host points at, and simulated time that stands still
// while a request is in flight, so a reply lands at the same simulated moment however long the
// server takes. The app is destroyed (its singletons purged) before the engine is torn down.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServicesServer.h"

class VarnGameSetting;

namespace engine {
class Node;
}  // namespace engine

namespace varn::test {

class StartupTest : public EngineTest {
protected:
    // Real time one wait for the server may take; generous for a sanitized build on a busy machine.
    static constexpr double kNetworkWaitSeconds = 30.0;
    // Simulated time a whole start-up gets (the jingle alone is three seconds).
    static constexpr double kStartupSeconds = 20.0;

    void SetUp() override;
    void TearDown() override;

    // A new app object launched into the start scene; an earlier one is destroyed first.
    void launch();
    // Destroys the app (ending the session) and the engine's director, as a closed app would.
    void closeApp();

    bool runWithServer(const std::function<bool()>& predicate, double seconds);
    // Until the main menu runs with the fade over.
    bool runToMenu();
    // Until every request in flight has been answered.
    void settleRequests();

    // Start-screen nodes, nullptr when missing.
    engine::Node* startLogo() const;
    engine::Node* logoChild(int tag) const;
    std::string searchText() const;
    // The menu scene's settings record, or nullptr.
    VarnGameSetting* menuSetting() const;

    // Creates "Varn.db3" from the packaged copy, as a start-up would.
    void createDataBase();
    std::string dataBasePath() const;
    // Where the server looks for this device's backup.
    std::string backupPath() const;
    // Rows of a table of the server's own data base.
    int serverRows(const std::string& table, const std::string& where = "1") const;
    int localBattleRows() const;

    static std::string text(const std::string& key);
    // No key of the configuration, nor the digest the backup search sends in place of its key, nor
    // any value of a "postkey" or "developerkey" field, in any line logged so far.
    void expectNoSecretInLog() const;

    ServicesServer server_;
    std::unique_ptr<AppDelegate> app_;
};

}  // namespace varn::test
