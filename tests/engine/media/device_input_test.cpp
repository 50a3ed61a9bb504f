// What a device's keyboard and back key reach: the text receiver attached now (a text field that
// took the focus) and every layer of the running scene, the one drawn last first.
#include <string>
#include <vector>

#include "engine/application/BackKey.h"
#include "engine/application/TextInput.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/TextField.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

// The tests here call the static entry points of TextInput and BackKey directly and check what
// came out at the far end: the field's string, the attached receiver, or the order in which layers
// were reached. HeardLayer makes that order visible, since its instances append their names to one
// vector owned by the test body. Key presses must therefore happen while that vector is in scope.
class HeardLayer : public engine::Layer {
public:
    static HeardLayer* create(std::vector<std::string>& heard, std::string name) {
        auto* layer = new HeardLayer(heard, std::move(name));
        layer->init();
        layer->autorelease();
        return layer;
    }
    void keyBackClicked() override { heard_.push_back(name_); }

private:
    HeardLayer(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    std::vector<std::string>& heard_;
    std::string name_;
};

using DeviceInputTest = MediaTest;

TEST_F(DeviceInputTest, TypedTextGoesToTheAttachedFieldOnlyWhileItIsAttached) {
    engine::ui::TextField* field = engine::ui::TextField::create();
    ASSERT_NE(field, nullptr);
    scene()->addChild(field);
    EXPECT_FALSE(engine::TextInput::type("x"));
    field->attachWithIME();
    EXPECT_TRUE(engine::TextInput::type("ab"));
    // Typing "ab", deleting one character and typing "c" leaves "ac", so the deletion takes the
    // last character.
    EXPECT_TRUE(engine::TextInput::deleteBackward());
    EXPECT_TRUE(engine::TextInput::type("c"));
    EXPECT_EQ(field->getString(), "ac");
    field->didNotSelectSelf();
    EXPECT_FALSE(engine::TextInput::type("d"));
    EXPECT_EQ(field->getString(), "ac");
}

TEST_F(DeviceInputTest, AFieldThatGoesAwayIsNoLongerTypedInto) {
    engine::ui::TextField* field = engine::ui::TextField::create();
    field->retain();
    field->attachWithIME();
    // The field was never added to a scene, so after this release the test holds no claim on it.
    field->release();
    stepFrames(1);
    EXPECT_EQ(engine::TextInput::attached(), nullptr);
    EXPECT_FALSE(engine::TextInput::type("x"));
}

TEST_F(DeviceInputTest, TheBackKeyReachesEveryLayerTheOneDrawnLastFirst) {
    std::vector<std::string> heard;
    HeardLayer* under = HeardLayer::create(heard, "under");
    // Expected order: "over" has the higher z order, and "child" is drawn on top of its parent
    // "under".
    under->addChild(HeardLayer::create(heard, "child"));
    scene()->addChild(under, 0);
    scene()->addChild(HeardLayer::create(heard, "over"), 1);
    EXPECT_TRUE(engine::BackKey::press());
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "child", "under"}));
}

}  // namespace
}  // namespace varn::test
