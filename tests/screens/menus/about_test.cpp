// The credits on their real layout and texts: the labels fitted to their width, the link labels and
// what they open, the wait for the scene's tag, and Cancel back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnGameSetting.h"
#include "data/VarnLocalized.h"
#include "engine/application/TouchInput.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "menus/VarnAbout.h"
#include "menus/VarnMenu.h"
#include "online/VarnSendRequestStatistic.h"
#include "tests/screens/menus/MenusTest.h"

namespace varn::test {
namespace {

class AboutTest : public MenusTest {
protected:
    void TearDown() override {
        // The director goes first, so the running scene is torn down before the shared objects
        // purged below and before the base fixture drops its own state.
        engine::Director::destroyInstance();
        VarnSendRequestStatistic::purge();
        VarnSoundPlayer::purge();
        VarnCryptoPath::purge();
        MenusTest::TearDown();
    }

    // The tag is set only after the scene has been built, and a test can pass a different one to
    // see how the screen behaves without its own. One second of steps covers the 0.1 second fade
    // with time left for the screen to get ready.
    void openAbout(int sceneTag = VarnAbout::kSceneTag) {
        engine::Scene* scene = VarnAbout::scene();
        scene->setTag(sceneTag);
        scene->setUserData(&setting());
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.1f, scene));
        step(1.0);
    }
    VarnAbout* about() const { return dynamic_cast<VarnAbout*>(findByTags({VarnAbout::kLayerTag})); }
    engine::ui::Widget* widget(const std::string& name) const {
        return dynamic_cast<engine::ui::Widget*>(findByName(name));
    }
    // The assertion returns from this helper only, so after a missing widget the test fails but
    // its next lines still run.
    void tapWidget(const std::string& name) {
        engine::ui::Widget* target = widget(name);
        ASSERT_NE(target, nullptr) << name;
        tap(engine::TouchInput::worldCentre(target));
    }
};

TEST_F(AboutTest, ALabelWiderThanItsRoomShrinksToFit) {
    struct Case {
        float width;
        float scale;
        float expected;
    };
    // A label 900 wide goes to 780 / 900, about 0.87, while 700 and exactly 780 keep their scale.
    // The last one is 600 wide but shown at 1.5, so it takes up 900; it gets 780 / 600 = 1.3, a
    // scale worked out from the unscaled width, not a factor on top of the old scale.
    const Case kCases[] = {{900, 1, 780.0f / 900}, {700, 1, 1}, {780, 1, 1}, {600, 1.5f, 780.0f / 600}};
    openAbout();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.width);
        engine::Node* label = engine::Node::create();
        label->setContentSize(engine::Size(c.width, 40));
        label->setScale(c.scale);
        about()->_setLabelAutoSize(label, VarnAbout::kLabelMaxWidth);
        EXPECT_FLOAT_EQ(label->getScale(), c.expected);
    }
    // The credits show their texts.
    auto* team = dynamic_cast<engine::ui::TextBase*>(widget("LabelBMFontTeam"));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->getString(), VarnLocalized::getString("AS_team"));
}

TEST_F(AboutTest, EachLinkOpensItsPageWhileItIsBright) {
    struct Case {
        const char* label;
        const char* address;
    };
    const Case kCases[] = {{"LabelBMFontWWW", "links.site"},
                           {"LabelBMFontFB", "links.socialFirst"},
                           {"LabelBMFontVK", "links.socialSecond"}};
    openAbout();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // The list of opened pages keeps growing through the loop, so each case counts from where
        // it stands now.
        const size_t opened = engine::Device::openedUrls().size();
        tapWidget(c.label);
        ASSERT_EQ(engine::Device::openedUrls().size(), opened + 1);
        EXPECT_EQ(engine::Device::openedUrls().back(), engine::Config::shared().getString(c.address));
        // The tapped link stays enlarged, which shows that the touch reached this label.
        EXPECT_FLOAT_EQ(widget(c.label)->getScale(), 1.2f);
        // Dimmed, the same link is no link.
        widget(c.label)->setOpacity(254);
        // An opacity of 254 is a single step below full, so this tap proves that only a fully
        // bright label reacts.
        tapWidget(c.label);
        EXPECT_EQ(engine::Device::openedUrls().size(), opened + 1);
    }
}

TEST_F(AboutTest, UnderAnotherTagTheButtonsNeverRespond) {
    openAbout(VarnAbout::kSceneTag + 1);
    // At least five messages within the second show that the check is repeated, not made once; the
    // exact number depends on the frames stepped.
    EXPECT_GE(logCount("scene not load!!!"), 5u);
    tapWidget("LabelBMFontWWW");
    tapWidget("ButtonCancel");
    step(0.5);
    EXPECT_TRUE(engine::Device::openedUrls().empty());
    // The credits are still the running screen after 0.5 seconds, longer than the 0.3 in which
    // Cancel reaches the menu in the test below.
    EXPECT_NE(about(), nullptr);
}

TEST_F(AboutTest, CancelReturnsToTheMenuWithTheRecord) {
    openAbout();
    tapWidget("ButtonCancel");
    step(0.3);
    ASSERT_EQ(runningScene()->getTag(), VarnMenu::kSceneTag);
    // The same pointer has to arrive, so the menu works on this fixture's settings and not on a
    // copy.
    EXPECT_EQ(runningScene()->getUserData(), &setting());
}

}  // namespace
}  // namespace varn::test
