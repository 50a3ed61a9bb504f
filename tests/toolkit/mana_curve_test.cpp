// The command-point curve over a deck list built as the deck builder's layout holds it: tiles in the
// "ScrollViewCenter" scroll view under node 10005, nine loading bars in "ImageViewManaCurve" under
// node 10010, both below the screen's layer (tag 0) and its root (tag 0).
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "store/VarnWorkingDB.h"
#include "tests/toolkit/TilesTest.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderManaCurve.h"

namespace varn::test {
namespace {

using Bars = std::array<float, VarnBuilderManaCurve::kColumns>;

constexpr int kUefBaseDeck = 1;

// The tile keeps the cost of its card unless the test gives it another.
constexpr int kOwnCost = std::numeric_limits<int>::min();

// Copies of a card of the sample set.
struct Copies {
    const char* id;
    int count;
    int cost = kOwnCost;
};

class ManaCurveTest : public TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        auto* layer = engine::Layer::create();
        scene()->addChild(layer, 0, 0);
        auto* root = engine::Node::create();
        layer->addChild(root, 0, 0);

        deckList_ = engine::ui::ScrollView::create();
        deckList_->setName("ScrollViewCenter");
        root->addChild(underTouchLayer(deckList_), 0, VarnBuilderManaCurve::kBuilderDeckTag);

        auto* chart = engine::ui::ImageView::create();
        chart->setName("ImageViewManaCurve");
        for (int k = 1; k <= VarnBuilderManaCurve::kColumns; ++k) {
            auto* bar = engine::ui::LoadingBar::create();
            bar->setPercent(50);  // a stale value every update must replace
            chart->addChild(bar, 0, k);
            bars_[k - 1] = bar;
        }
        root->addChild(underTouchLayer(chart), 0, VarnBuilderManaCurve::kBuilderCurveTag);
    }

    void fill(const std::vector<Copies>& copies) {
        deckList_->removeAllChildren();
        for (const Copies& c : copies) {
            VarnBuilderCardSprite* tile = VarnBuilderCardSprite::create(c.id, c.count);
            if (c.cost != kOwnCost) tile->setCommandPoints(c.cost);
            deckList_->addChild(tile);
        }
    }

    Bars percents() const {
        Bars out{};
        for (size_t k = 0; k < out.size(); ++k) out[k] = bars_[k]->getPercent();
        return out;
    }

    engine::ui::ScrollView* deckList_ = nullptr;
    std::array<engine::ui::LoadingBar*, VarnBuilderManaCurve::kColumns> bars_{};

private:
    // The node of a screen's tag holds a layout's touch layer, which holds the layout's widgets.
    static engine::Node* underTouchLayer(engine::ui::Widget* widget) {
        auto* holder = engine::Node::create();
        auto* touchLayer = engine::ui::TouchGroup::create();
        auto* panel = engine::ui::Widget::create();
        panel->addChild(widget);
        touchLayer->addWidget(panel);
        holder->addChild(touchLayer);
        return holder;
    }
};

TEST_F(ManaCurveTest, EachCopyFillsFivePercentOfItsCostsBar) {
    struct Case {
        const char* name;
        std::vector<Copies> deck;
        Bars bars;
    };
    const Case kCases[] = {
        {"empty deck", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"three copies costing 3, one costing 12",
         {{"uef_sniper", 3}, {"uef_dreadnought", 1, 12}},
         {0, 0, 15, 0, 0, 0, 0, 0, 5}},
        {"twenty copies fill a bar", {{"uef_grenadier", 20}}, {0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {"twenty-five copies fill it no further", {{"uef_grenadier", 25}}, {0, 100, 0, 0, 0, 0, 0, 0, 0}},
        {"9 and 10 share the last column",
         {{"bae_annihilator", 1, 9}, {"kht_leviathan", 1, 10}, {"uef_dreadnought", 2}},
         {0, 0, 0, 0, 0, 0, 0, 10, 10}},
        {"cost 0 counts with the cheapest", {{"uef_barrage", 4, 0}}, {20, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"so does a cost below 0",
         {{"uef_rifleman", 1}, {"bae_drone", 2, -3}, {"kht_frenzy", 1}},
         {20, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    VarnBuilderManaCurve curve;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        fill(c.deck);
        curve.updateAllColumnManaCurve();
        EXPECT_EQ(percents(), c.bars);
        for (auto* bar : bars_) EXPECT_EQ(bar->getLocalZOrder(), 1);
    }
}

TEST_F(ManaCurveTest, CurveOfTheUefBaseDeck) {
    std::vector<std::string> names;
    std::vector<int> counts;
    ASSERT_EQ(VarnWorkingDB().loadDeckCardForBuilder(kUefBaseDeck, names, counts), 15);
    std::vector<Copies> deck;
    for (size_t i = 0; i < names.size(); ++i) deck.push_back({names[i].c_str(), counts[i]});
    fill(deck);
    VarnBuilderManaCurve curve;
    curve.updateAllColumnManaCurve();
    // Two copies each: costs 1 (2 cards), 2 (6), 3 (3), 4 (3), 5 (1).
    EXPECT_EQ(percents(), (Bars{20, 60, 30, 30, 10, 0, 0, 0, 0}));
}

TEST_F(ManaCurveTest, MissingLayoutIsLoggedAndChangesNothing) {
    fill({{"uef_grenadier", 3}});
    VarnBuilderManaCurve curve;
    curve.updateAllColumnManaCurve(10007, 10003);  // the draft's nodes: not on this screen
    EXPECT_TRUE(logContains("no \"ScrollViewCenter\" under node 10007"));
    EXPECT_EQ(percents(), (Bars{50, 50, 50, 50, 50, 50, 50, 50, 50}));
}

}  // namespace
}  // namespace varn::test
