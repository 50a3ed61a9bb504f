// The layout loader on the package's own layout files (every node and widget the scenes look up must
// be there) and on malformed input (logged with the file, never a crash).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Log.h"
#include "engine/render/MediaManifest.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/EngineTest.h"

namespace varn::test {
namespace {

using engine::LayoutLoader;
using engine::Node;
namespace ui = engine::ui;

// Layout files and inline texts go through LayoutLoader, and the resulting trees are checked by
// tag and name while the captured log is checked for complaints. The package's own files must load
// without a message from the loader; broken input must leave a message that names the file. Trees
// loaded through the fixture stay alive until the test ends, so raw pointers into them remain
// usable. The table entry declared here pairs a node's tag with the widget names expected in its
// touch group, and an empty list still requires the group itself.
struct NodeNames {
    int tag;
    std::vector<const char*> names;
};

class LayoutTest : public EngineTest {
protected:
    // Keeps the tree alive across frames.
    Node* load(const std::string& file) {
        Node* root = LayoutLoader::loadFile(file);
        // A failed load returns null and is not stored, so callers check the result themselves. A
        // loaded tree gets an owning pointer here, which lets the caller work with the raw one.
        if (root) kept_.emplace_back(root);
        return root;
    }
    // The touch group a scene file's node holds as its first child.
    static ui::TouchGroup* groupOf(Node* root, int tag) {
        Node* node = root->getChildByTag(tag);
        // Null covers a missing tag and a node without children; the cast below adds a first child
        // that is not a touch group.
        if (!node || node->getChildren().empty()) return nullptr;
        return dynamic_cast<ui::TouchGroup*>(node->getChildren().front());
    }
    void expectNames(Node* root, const std::vector<NodeNames>& table) {
        for (const auto& entry : table) {
            SCOPED_TRACE(entry.tag);
            ui::TouchGroup* group = groupOf(root, entry.tag);
            // A failed assertion leaves this helper at once, skipping the remaining entries, but
            // does not by itself end the test that called it.
            ASSERT_NE(group, nullptr);
            for (const char* name : entry.names) EXPECT_NE(group->getWidgetByName(name), nullptr) << name;
        }
    }
    void expectCleanLoad() const {
        // One captured line that mentions the loader is enough to fail, so call this right after
        // the load, before a test provokes messages on purpose.
        for (const auto& line : logLines()) EXPECT_EQ(line.find("LayoutLoader"), std::string::npos) << line;
    }

private:
    // Owning references, released together with the fixture.
    std::vector<engine::RefPtr<Node>> kept_;
};

TEST_F(LayoutTest, BattleLayoutHoldsEveryNodeAndWidgetTheBattleLooksUp) {
    Node* root = load("scene/game/Varn.json");
    ASSERT_NE(root, nullptr);
    expectCleanLoad();
    // The same widget name may appear under several tags, for example "Value" in 10012 and 10013.
    // Each name is therefore looked up inside its own group, not from the root.
    expectNames(
        root,
        {
            {10003,
             {"Panel_Time", "ButtonBegin", "ButtonSkip", "ImageViewLid", "ImageViewNextCard", "RoundValue",
              "ImageViewTurnePanel"}},
            {10005,
             {"Panel_Menu", "ButtonMenu", "ImageViewMenu", "LabelBMFontMenu", "Round", "Initiative",
              "InitiativeValue", "PhaseValue", "Phase", "ImageViewPlayerBotEnable",
              "ImageViewPlayerBotDisable", "ImageViewTurnePanel"}},
            {10006,
             {"Panel_Player1", "ImageViewFrame", "ImageViewBuckler", "ImageViewEmblem", "ImageNikePanel"}},
            {10007,
             {"Panel_Player2", "ImageViewFrame", "ImageViewBuckler2", "ImageViewEmblem2", "ImageNikePanel2"}},
            {10008, {"Panel_Top", "ImageViewTopProgress", "ImageViewTopCP"}},
            {10009, {"Panel_Low", "ImageViewLowProgress", "ImageViewLowCP"}},
            {10010, {}},
            {10012, {"Panel_PackCards1", "Value"}},
            {10013, {"Panel_PackCards2", "Value"}},
            {10014, {}},
            {10015, {}},
            {10016,
             {"Panel_Zoom", "ImageViewInitiative", "ImageViewTeamScore", "ImageViewVictoryScore",
              "ImageViewTypeUnit", "Panel_Text", "LabelBMFontTitle", "ValueMaxInPack", "ValueAttack",
              "ValueHealth", "ImageRarity"}},
            {10017, {"Panel_GameOver", "LabelBMFontGameText", "Panel_GameOverImage"}},
            {10018, {"ImageViewPreviousCard", "ImageViewNextCard"}},
            {10019, {"ScrollViewEmotion"}},
        });

    // Labels the battle fills by child tag.
    for (auto [tag, name] : {std::pair{10006, "ImageViewBuckler"},
                             {10007, "ImageViewBuckler2"},
                             {10009, "ImageViewLowCP"},
                             {10008, "ImageViewTopCP"}}) {
        ui::Widget* box = groupOf(root, tag)->getWidgetByName(name);
        // The label must be a TextBMFont as well as exist: the cast gives null for a child of
        // another type, and the check fails for that too.
        EXPECT_NE(dynamic_cast<ui::TextBMFont*>(box->getChildByTag(1)), nullptr) << name;
        EXPECT_NE(dynamic_cast<ui::TextBMFont*>(box->getChildByTag(2)), nullptr) << name;
    }
    // Here a child with tag 1 is enough; its type is left open.
    EXPECT_NE(groupOf(root, 10006)->getWidgetByName("ImageNikePanel")->getChildByTag(1), nullptr);
    EXPECT_NE(groupOf(root, 10007)->getWidgetByName("ImageNikePanel2")->getChildByTag(1), nullptr);
    ui::Widget* zoom = groupOf(root, 10016)->getWidgetByName("Panel_Zoom");
    for (const char* name : {"ImageViewInitiative", "ImageViewTeamScore", "ImageViewVictoryScore"}) {
        // More than one widget in this panel has a child called "Value", so the search first
        // narrows to the picture and then looks below it. If the picture is missing, the inner
        // search gives null, and a search from null gives null again, so the check fails without a
        // crash.
        EXPECT_NE(ui::seekWidgetByName(ui::seekWidgetByName(zoom, name), "Value"), nullptr) << name;
    }
    EXPECT_NE(ui::seekWidgetByName(ui::seekWidgetByName(zoom, "ImageViewInitiative"), "ValueName"), nullptr);

    // Two widgets share a name: a search from the root finds the one of the earlier node.
    EXPECT_EQ(ui::seekWidgetByName(root, "ImageViewNextCard"),
              groupOf(root, 10003)->getWidgetByName("ImageViewNextCard"));

    // The emote strip: its fifth ancestor slides, its second ancestor's height is the slide.
    Node* strip = groupOf(root, 10019)->getWidgetByName("ScrollViewEmotion");
    ASSERT_NE(dynamic_cast<ui::ScrollView*>(strip), nullptr);
    Node* up = strip;
    // Five steps lead from the direct parent (i = 0) to the fifth ancestor (i = 4). A shorter
    // chain stops at null, which the assertion below catches.
    for (int i = 0; i < 5 && up; ++i) up = up->getParent();
    ASSERT_NE(dynamic_cast<ui::Widget*>(up), nullptr);
    EXPECT_EQ(up->getName(), "Panel_Emotion");
    EXPECT_GT(strip->getParent()->getParent()->getContentSize().height, 0);

    // Rows are measured from their node's first child.
    for (int tag : {10010, 10014, 10015}) EXPECT_GT(groupOf(root, tag)->getContentSize().height, 0) << tag;
}

TEST_F(LayoutTest, KeyboardLayoutHasBothPanelsAndEveryKey) {
    Node* root = load("ui/Keyboard/Keyboard.ExportJson");
    // In this file the root is itself a widget, unlike the scene files, whose widgets sit in touch
    // groups below tagged nodes.
    ASSERT_NE(dynamic_cast<ui::Widget*>(root), nullptr);
    expectCleanLoad();
    auto* manifest = engine::MediaManifest::getInstance();
    std::vector<engine::Size> pictures;
    for (const char* picture : {"keyboard/bgd1.png", "keyboard/bgd2.png", "keyboard/space.png"}) {
        // A picture unknown to the manifest puts a default size in the list, so it shows up later
        // as keys that match no picture.
        pictures.push_back(manifest->imageSize(picture).value_or(engine::Size()));
    }
    // Besides the letter case, the second value stands for visibility: the small-letter panel
    // starts visible and touchable, the big-letter panel hidden and with touch off on its keys.
    for (auto [panelName, upper, touch] :
         {std::tuple{"PanelSmallKey", false, true}, {"PanelBigKey", true, false}}) {
        SCOPED_TRACE(panelName);
        ui::Widget* panel = ui::seekWidgetByName(root, panelName);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), !upper);
        // Digits and signs use their character code as tag, '0' being 48. The int{} wrappers give
        // the list a single element type; a mix of int and char would not compile.
        for (int tag : {127, 500, 501, 32, int{'0'}, int{'9'}, int{'-'}, int{'.'}})
            EXPECT_NE(ui::seekWidgetByTag(panel, tag), nullptr) << tag;
        for (char c = 'a'; c <= 'z'; ++c) {
            // Letter keys are tagged with the code of the letter they show. For 'q' (113) the
            // upper-case panel needs 113 - 97 + 65 = 81, the code of 'Q'.
            EXPECT_NE(ui::seekWidgetByTag(panel, upper ? c - 'a' + 'A' : c), nullptr) << c;
        }
        for (Node* child : panel->getChildren()) {
            auto* key = dynamic_cast<ui::Widget*>(child);
            ASSERT_NE(key, nullptr);
            // The flag is checked on the key itself, since a hidden panel alone would say nothing
            // about whether its keys were saved as touchable.
            EXPECT_EQ(key->isTouchEnabled(), touch) << key->getName();
            // Every key takes one of the key pictures as its background.
            bool matches = false;
            // One equal size among the three pictures is enough. The comparison is exact, so a
            // scaled key would not match.
            for (const auto& size : pictures) matches = matches || key->getContentSize() == size;
            EXPECT_TRUE(matches) << key->getName();
        }
    }
}

TEST_F(LayoutTest, MenuSceneHoldsItsNodesItemsAndLabels) {
    Node* root = load("scene/menu/VarnMenu.json");
    ASSERT_NE(root, nullptr);
    expectCleanLoad();
    // The order matters: an item's tag is its place in this list plus one, from "Campaign" with 1
    // to "Codes" with 12. A new entry in the middle shifts the tags expected after it.
    const std::vector<const char*> items = {"Campaign",    "Duel",         "Tutorial",     "Profile",
                                            "DeckBuilder", "MyCollection", "Ranked",       "Draft",
                                            "Challenge",   "Store",        "OpenBoosters", "Codes"};
    expectNames(root, {
                          {10003, {"Panel_GameName", "ImageView_GameNameBackground", "ImageView_GameName"}},
                          {10004,
                           {"Panel_Background", "LabelBMFont_SinglePlayer", "LabelBMFont_Customise",
                            "LabelBMFont_Multiplayer", "LabelBMFont_Merchandise"}},
                          {10005, {"Panel_Item"}},
                          {10006, {"ButtonExit"}},
                          {10007, {"ButtonDemo"}},
                      });
    ui::TouchGroup* itemGroup = groupOf(root, 10005);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        ui::Widget* item = itemGroup->getWidgetByName(std::string("ImageView_") + items[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), static_cast<int>(i + 1));
        EXPECT_TRUE(item->isTouchEnabled());
        // The item's tag wins over its label's, which carries tag 1 too: a node comes before its children.
        EXPECT_EQ(ui::seekWidgetByTag(itemGroup, static_cast<int>(i + 1))->getName(), item->getName());
        // This looks among the item's own children, so for "Campaign", itself tagged 1, it still
        // gives the label and not the item.
        Node* label = item->getChildByTag(1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getName(), std::string("LabelBMFont_") + items[i]);
        EXPECT_EQ(label->getOpacity(), 180);
    }
}

TEST_F(LayoutTest, MalformedLayoutsAreReportedWithTheFileAndNeverCrash) {
    // A row states whether a tree still comes back and which words the log must contain. The text
    // is a std::string because one row is assembled at run time.
    struct Case {
        const char* name;
        std::string text;
        bool built;
        const char* logged;
    };
    // Builds valid JSON whose only trouble is depth: 200 panels are opened, one more is put in the
    // innermost list, then 200 lists and objects are closed and finally the outer object. Openers
    // and closers must use the same count, or the row would fail as invalid JSON instead.
    std::string deep = R"({"version": 1, "root": )";
    for (int i = 0; i < 200; ++i) deep += R"({"type": "Panel", "children": [)";
    deep += R"({"type": "Panel"})";
    for (int i = 0; i < 200; ++i) deep += "]}";
    deep += "}";
    const Case kCases[] = {
        {"not JSON", R"({"version": 1, "root": {)", false, "is not valid JSON"},
        {"not an object", "[1, 2]", false, "is not a JSON object"},
        {"no version", R"({"root": {"type": "Panel"}})", false, "field \"version\""},
        {"a later version", R"({"version": 2, "root": {"type": "Panel"}})", false, "field \"version\""},
        {"no root", R"({"version": 1})", false, "field \"root\" is missing"},
        {"root of no known type", R"({"version": 1, "root": {"type": "Sprocket"}})", false, "\"Sprocket\""},
        {"root without a type", R"({"version": 1, "root": {"name": "P"}})", false,
         "field \"type\" is missing"},
        {"nested without end", deep, true, "nested deeper than"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for every row, so a message left by an earlier row cannot satisfy
        // this one.
        engine::LogCapture::clear();
        // The text comes from memory, and the path is the name the messages are expected to carry.
        Node* root = LayoutLoader::loadText(c.text, "layouts/broken.json");
        // The deeply nested row is the one that still gives a tree: too much depth is reported
        // without giving up the whole layout.
        EXPECT_EQ(root != nullptr, c.built);
        EXPECT_TRUE(logContains(c.logged));
        EXPECT_TRUE(logContains("layouts/broken.json"));
    }

    engine::LogCapture::clear();
    EXPECT_EQ(LayoutLoader::loadFile("scene/missing/Nothing.json"), nullptr);
    EXPECT_TRUE(logContains("\"scene/missing/Nothing.json\" not found"));
    // The loader for widget files has to answer a missing file with null as well.
    EXPECT_EQ(LayoutLoader::loadWidgetFile("scene/missing/Nothing.json"), nullptr);
}

// A file is parsed once, yet every load builds a tree of its own, and a file changed on disk is read
// again.
TEST_F(LayoutTest, EachLoadBuildsAFreshTreeOfTheFileAsItIsNow) {
    // Writes the smallest valid layout around a name. The name is pasted in unescaped, so it must
    // not contain quotes or backslashes.
    auto panel = [](const char* name) {
        return std::string(R"({"version": 1, "root": {"type": "Panel", "name": ")") + name + R"("}})";
    };
    const std::string path = writableDir().write("layouts/panel.json", panel("First"));
    Node* first = load(path);
    Node* again = load(path);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Both trees are still held by the fixture, so different addresses really mean two trees and
    // not one address used twice.
    EXPECT_NE(first, again);
    EXPECT_EQ(again->getName(), "First");
    // If trees shared data with the stored parse result, this new name would turn up in the next
    // load.
    again->setName("Changed in memory");
    EXPECT_EQ(load(path)->getName(), "First");

    // The new name is 14 characters long against 5, so the file changes in length as well as in
    // content, even if both writes happen within a moment.
    writableDir().write("layouts/panel.json", panel("Second, longer"));
    ASSERT_NE(load(path), nullptr);
    // Loads once more after the change, so the new content must also be what repeated loads give.
    EXPECT_EQ(load(path)->getName(), "Second, longer");

    std::filesystem::remove(path);
    engine::LogCapture::clear();
    // Loaded successfully just before, the file is now gone: an earlier parse result must not
    // stand in for it.
    EXPECT_EQ(LayoutLoader::loadFile(path), nullptr);
    EXPECT_TRUE(logContains("not found"));
}

TEST_F(LayoutTest, BadFieldsKeepTheirDefaultsAndBadNodesAreLeftOut) {
    // Bad values of several kinds sit beside good ones: a string as tag, an opacity above 255, a
    // colour with two parts, a number too large for a float, and a misspelt field. The children
    // add an unknown type and an entry that is no object.
    const char* text = R"({"version": 1, "root": {
        "type": "Panel", "name": "Root", "tag": "seven", "opacity": 300, "colour": [1, 2],
        "position": [10, 1e300], "visible": false, "colr": [1, 2, 3],
        "children": [
            {"type": "Gadget", "name": "Odd"},
            17,
            {"type": "Button", "name": "Kept", "tag": 4, "size": [-5, 10], "opacity": 128},
            {"type": "ScrollView", "name": "Strip", "direction": "sideways", "size": [100, 50],
             "children": [{"type": "ImageView", "name": "Inside", "tag": 9}]}
        ]}})";
    engine::LogCapture::clear();
    Node* root = LayoutLoader::loadText(text, "layouts/fields.json");
    ASSERT_NE(root, nullptr);
    // This load bypasses the fixture's helper, so the test holds the tree itself.
    engine::RefPtr<Node> keep(root);
    EXPECT_EQ(root->getName(), "Root");
    EXPECT_EQ(root->getTag(), Node::kInvalidTag);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(root->getColor(), engine::Color3B::WHITE);
    // The pair is dropped as a whole: the usable 10 is not applied on its own.
    EXPECT_EQ(root->getPosition(), engine::Vec2());
    EXPECT_FALSE(root->isVisible());  // good fields beside bad ones still apply
    for (const char* field : {"\"tag\"", "\"opacity\"", "\"colour\"", "\"position\"", "\"colr\"",
                              "\"Gadget\"", "\"size\"", "\"direction\""}) {
        EXPECT_TRUE(logContains(field)) << field;
    }
    // Every line logged since the clear must name the file, not just one of them.
    for (const auto& line : logLines())
        EXPECT_NE(line.find("layouts/fields.json"), std::string::npos) << line;

    // Of four entries, the "Gadget" and the 17 are left out. The button stays although its size is
    // bad, because a bad field costs that field and not its node.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    ui::Widget* kept = ui::seekWidgetByName(root, "Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getTag(), 4);
    EXPECT_EQ(kept->getOpacity(), 128);
    auto* strip = dynamic_cast<ui::ScrollView*>(ui::seekWidgetByName(root, "Strip"));
    ASSERT_NE(strip, nullptr);
    // "sideways" is no known direction, so the view keeps its vertical default.
    EXPECT_EQ(strip->getDirection(), ui::ScrollViewDir::VERTICAL);
    Node* inside = strip->getChildByTag(9);
    ASSERT_NE(inside, nullptr);
    // Children listed under a scroll view end up in its inner container, yet a search by tag on
    // the view finds them.
    EXPECT_EQ(inside->getParent(), strip->getInnerContainer());
}

}  // namespace
}  // namespace varn::test
