// The fixture of the shop and booster screens: the menus' fixture (a copy of the packaged data base,
// a running scene with the settings record) plus what the start scene leaves (sheets, armatures,
// the sample catalogue from plain data files), a test's own data files found before the package's,
// sealed writes as the game makes them, and the screen opened through a fade as the menu opens it.
#pragma once

#include <filesystem>
#include <string>

#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "tests/screens/menus/MenusTest.h"
#include "tests/support/GameAssets.h"

namespace varn::test {

class ShopScreensTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        resetGameShared();
        ASSERT_NO_FATAL_FAILURE(loadStartAssets());
        writableDir().write("package/.keep", "");
        engine::FileUtils::getInstance()->addSearchPath(writableDir().str() + "package/", true);
        loadCatalogue();
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        VarnSendRequestStatistic::purge();
        resetGameShared();
        MenusTest::TearDown();
    }

    // The packaged data base again, as a first start leaves it.
    void freshDataBase() {
        std::filesystem::remove(VarnWorkingDB::dataBasePath());
        ASSERT_NO_FATAL_FAILURE(installPackagedDataBase());
    }
    // A plain data file of a test, found before the package's own.
    void writeDataFile(const std::string& relative, const std::string& contents) {
        writableDir().write("package/" + relative, contents);
        // Written behind the file utilities' back, into one of their search paths.
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    // SQL on a sealed set, sealed again as the game would leave it.
    void execSealed(int set, const std::string& sql) {
        exec(sql);
        ASSERT_TRUE(VarnWorkingDB()._updateCryptoParamTag(set));
    }
    void setCredits(int credits) {
        execSealed(1, "UPDATE PlayerSetting SET Credits = " + std::to_string(credits) + " where Id = 1");
    }

    // Fades to the screen as the menu does and runs until its scene is on and the intro has passed.
    template <typename Screen>
    Screen* openScreen(double seconds) {
        engine::Scene* scene = Screen::scene();
        scene->setTag(Screen::kSceneTag);
        scene->setUserData(&setting());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
        const bool on = runUntil(
            [&] {
                return runningScene() == scene && !dynamic_cast<engine::TransitionScene*>(runningScene());
            },
            1.0);
        EXPECT_TRUE(on);
        step(seconds);
        return dynamic_cast<Screen*>(scene->getChildByTag(Screen::kLayerTag));
    }

    engine::ui::ScrollView* strip() const {
        return dynamic_cast<engine::ui::ScrollView*>(findByName("ScrollViewDown"));
    }
    std::string text(const std::string& name) const {
        auto* label = dynamic_cast<engine::ui::TextBase*>(findByName(name));
        return label ? label->getString() : "<no " + name + ">";
    }
    int collectionSize() const { return number("select ifnull(sum(CardCount), 0) from ReservCards"); }
    int boosters(const std::string& name) const {
        return number("select BoosterCount from ShopBoosters where BoosterName = '" + name + "'");
    }
};

}  // namespace varn::test
