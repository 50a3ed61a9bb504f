// Checks that look at the screens as a reviewer would: the real app driven by the runner to the main
// menu, a battle in its action phase, the shop, the builder and the draft, each drawn offscreen. The
// picture is not blank, every visible button lies inside the screen, no label spills out of the
// panel it is written on, and no two cards on a table row cover each other's touchable area.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Classes/GameScene/VarnCard.h"
#include "app/AppDelegate.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Config.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Label.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"
#include "tools/varn/Runner.h"
#include "tools/varn/Script.h"

namespace varn::test {
namespace {

using engine::Node;
using engine::Rect;

constexpr float kTolerance = 1;             // points: rounding of positions
constexpr double kMostBackdropShare = 0.9;  // of the picture's pixels
constexpr uint32_t kBackdrop = 0x101014ff;
// The table's rows and how many cards each lays side by side (six units, two action cards).
struct TableRow {
    int area;
    size_t sideBySide;
};
constexpr TableRow kTableRows[] = {{2, 6}, {3, 6}, {6, 2}, {7, 2}, {8, 2}, {9, 2}};

const char* const kToMenu = "until-scene 1 30\nwait 5\n";

struct Screen {
    const char* name;
    std::string script;
    int sceneTag;
};

const Screen kScreens[] = {
    {"MainMenu", kToMenu, 1},
    {"BattleInItsActionPhase",
     std::string(kToMenu) +
         "tap ButtonDemo\nuntil-scene 13 10\n"
         "until-log \"VarnGame: placement at rest, the action phase opens\" 60\nwait 0.5\n",
     13},
    {"Shop", std::string(kToMenu) + "tap ImageView_Store\nuntil-scene 10 5\nwait 2\n", 10},
    {"Builder", std::string(kToMenu) + "tap ImageView_DeckBuilder\nuntil-scene 5 5\nwait 3\n", 5},
    {"Draft", std::string(kToMenu) + "tap ImageView_Draft\nuntil-scene 8 5\nwait 3\n", 8},
};

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kTolerance &&
           inner.getMaxX() <= outer.getMaxX() + kTolerance &&
           inner.getMinY() >= outer.getMinY() - kTolerance && inner.getMaxY() <= outer.getMaxY() + kTolerance;
}

Rect worldBox(const Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 corners[] = {
        node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
        node.convertToWorldSpace({size.width, size.height}), node.convertToWorldSpace({0, size.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Shown: visible with every ancestor, not faded out, not of zero size.
bool shown(const Node& node) {
    if (!node.isVisibleInTree() || node.getContentSize().width <= 0 || node.getContentSize().height <= 0)
        return false;
    for (const Node* n = &node; n; n = n->getParent()) {
        if (n->getOpacity() == 0) return false;
    }
    return true;
}

std::string nameOf(const Node& node) {
    return node.getName().empty() ? "tag " + std::to_string(node.getTag()) : node.getName();
}

template <typename Visit>
void walk(const Node& node, const Visit& visit) {
    visit(node);
    for (const Node* child : node.getChildren()) walk(*child, visit);
}

// The nearest panel above the node that a player sees as one: a sized panel with a background.
const engine::ui::Layout* panelOf(const Node& node) {
    for (const Node* n = node.getParent(); n; n = n->getParent()) {
        const auto* panel = dynamic_cast<const engine::ui::Layout*>(n);
        if (!panel || n->getContentSize().width <= 0 || n->getContentSize().height <= 0) continue;
        if (panel->getBackGroundColorType() != engine::ui::LayoutBackGroundColorType::NONE ||
            !panel->getBackGroundImage().empty()) {
            return panel;
        }
    }
    return nullptr;
}

bool isText(const Node& node) {
    return dynamic_cast<const engine::Label*>(&node) || dynamic_cast<const engine::ui::TextBase*>(&node);
}

class LookTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(sdl_.fault()) << *sdl_.fault();
        // The online items (the draft among them) are open only while the services answer.
        ASSERT_TRUE(server_.start()) << server_.error();
        const std::string config = dir_.write(
            "varn.json", std::regex_replace(readFile(VARN_BUILD_DIR "/varn.json"),
                                            std::regex("http://127\\.0\\.0\\.1:[0-9]+"), server_.url()));
        auto& shared = engine::Config::shared();
        ASSERT_TRUE(shared.loadFile(config));
        shared.setString("resourcesRoot", VARN_PACKAGE_DIR);
        shared.setString("writableDir", writableDir().str());
        ASSERT_TRUE(engine::setUpPlatformFromConfig());
        app_ = std::make_unique<AppDelegate>();
        ASSERT_TRUE(app_->launch());
        runner_ = std::make_unique<runner::Runner>(*app_, "look", false);
    }
    void TearDown() override {
        runner_.reset();
        app_.reset();
        EngineTest::TearDown();
    }

    void reach(const Screen& screen) {
        runner::Script script = runner::parseScript(screen.script);
        ASSERT_FALSE(script.error) << script.error->message;
        auto failure = runner_->run(script.commands, 0);
        ASSERT_FALSE(failure) << *failure;
        ASSERT_NE(runningScene(), nullptr);
        ASSERT_EQ(runningScene()->getTag(), screen.sceneTag);
    }

    std::unique_ptr<engine::SdlOffscreen> draw() {
        auto offscreen =
            std::make_unique<engine::SdlOffscreen>(engine::Director::getInstance()->getVisibleSize());
        offscreen->draw(*runningScene());
        return offscreen;
    }

    engine::SdlLibrary sdl_;
    TempDir dir_;
    ServicesServer server_;
    std::unique_ptr<AppDelegate> app_;
    std::unique_ptr<runner::Runner> runner_;
};

class ScreenLook : public LookTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenLook, IsDrawnWithItsButtonsOnTheScreenAndItsLabelsInTheirPanels) {
    ASSERT_NO_FATAL_FAILURE(reach(GetParam()));
    auto picture = draw();
    long backdrop = 0, total = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->height(); y += 4) {
        for (int x = 0; x < picture->width(); x += 4, ++total) {
            const uint32_t p = picture->pixel(x, y);
            backdrop += p == kBackdrop;
            colours.insert(p);
        }
    }
    EXPECT_LT(static_cast<double>(backdrop) / static_cast<double>(total), kMostBackdropShare);
    EXPECT_GT(colours.size(), 8u);

    const Rect screen(engine::Vec2(), engine::Director::getInstance()->getVisibleSize());
    std::vector<std::string> offScreen, spilling;
    walk(*runningScene(), [&](const Node& node) {
        if (!shown(node)) return;
        // A button wholly outside waits there to slide in; one the edge cuts is a fault.
        const Rect box = worldBox(node);
        if (dynamic_cast<const engine::ui::Button*>(&node) && box.intersectsRect(screen) &&
            !inside(box, screen)) {
            offScreen.push_back(nameOf(node) + " at " + std::to_string(box.getMinX()) + "," +
                                std::to_string(box.getMinY()) + " " + std::to_string(box.size.width) + "x" +
                                std::to_string(box.size.height));
        }
        if (!isText(node)) return;
        if (const auto* panel = panelOf(node);
            panel && shown(*panel) && !inside(worldBox(node), worldBox(*panel))) {
            spilling.push_back(nameOf(node) + " out of " + nameOf(*panel));
        }
    });
    EXPECT_TRUE(offScreen.empty()) << "buttons outside the screen: " << testing::PrintToString(offScreen);
    EXPECT_TRUE(spilling.empty()) << "labels out of their panels: " << testing::PrintToString(spilling);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLook, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows hold the cards of a battle side by side as far as they fit: up to a row's count no two cards
// cover each other; beyond it (a row may take more action cards than fit) each card keeps a stretch of
// its middle line where no card of its row is drawn over it, so a finger can still take it.
bool drawnAbove(const VarnCard& a, const VarnCard& b) {
    if (a.getLocalZOrder() != b.getLocalZOrder()) return a.getLocalZOrder() > b.getLocalZOrder();
    return a.getOrderOfArrival() > b.getOrderOfArrival();
}

bool overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > kTolerance && h > kTolerance;
}

bool hasOwnPoint(const VarnCard& card, const std::vector<const VarnCard*>& row) {
    const Rect box = worldBox(card);
    for (float x = box.getMinX() + kTolerance; x < box.getMaxX() - kTolerance; x += 1) {
        const engine::Vec2 point(x, box.getMidY());
        bool under = false;
        for (const VarnCard* other : row)
            under = under ||
                    (other != &card && drawnAbove(*other, card) && worldBox(*other).containsPoint(point));
        if (!under) return true;
    }
    return false;
}

TEST_F(LookTest, CardsOnATableRowLieSideBySideAndNoneIsCovered) {
    ASSERT_NO_FATAL_FAILURE(reach(kScreens[1]));
    std::vector<std::string> covering;
    size_t cardsSeen = 0;
    for (const TableRow& row : kTableRows) {
        std::vector<const VarnCard*> cards;
        walk(*runningScene(), [&](const Node& node) {
            const auto* card = dynamic_cast<const VarnCard*>(&node);
            if (card && card->getArea() == row.area && shown(node)) cards.push_back(card);
        });
        cardsSeen += cards.size();
        const std::string name = "row " + std::to_string(row.area) + ": ";
        if (cards.size() <= row.sideBySide) {
            for (size_t i = 0; i < cards.size(); ++i)
                for (size_t j = i + 1; j < cards.size(); ++j)
                    if (overlap(worldBox(*cards[i]), worldBox(*cards[j])))
                        covering.push_back(name + nameOf(*cards[i]) + " and " + nameOf(*cards[j]));
            continue;
        }
        for (const VarnCard* card : cards)
            if (!hasOwnPoint(*card, cards)) covering.push_back(name + nameOf(*card) + " covered whole");
    }
    EXPECT_GT(cardsSeen, 0u);
    EXPECT_TRUE(covering.empty()) << testing::PrintToString(covering);
}

}  // namespace
}  // namespace varn::test
