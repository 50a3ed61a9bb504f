/*
 * Counts the copies of a deck's cards by cost and shows the counts as bar lengths. An update
 * clears the counters, finds the deck list and the chart in the running scene, adds up the tiles
 * and then sets one bar per column. The counters are rebuilt from the tiles on every update, so
 * the deck list on screen is the source of the numbers.
 */
#include "ui/VarnBuilderManaCurve.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "ui/VarnBuilderCardSprite.h"

namespace {

constexpr const char* kDeckList = "ScrollViewCenter";
constexpr const char* kChart = "ImageViewManaCurve";
constexpr int kScreenLayerTag = 0;
constexpr int kScreenRootTag = 0;
constexpr int kPercentPerCopy = 5;
constexpr int kFullBar = 100;
constexpr int kZBar = 1;

// The widget named so in the layout loaded under the screen's node tag: running scene, the screen's
// layer (tag 0), its root (tag 0), the node of that tag, whose first child is the layout's touch layer.
engine::ui::Widget* findLayoutWidget(int nodeTag, const char* name) {
    engine::Node* node = engine::Director::getInstance()->getRunningScene();
    for (int tag : {kScreenLayerTag, kScreenRootTag, nodeTag}) {
        // Once a step finds nothing, node stays null for the remaining tags, so a missing layer,
        // root or region ends in the log line and a null result.
        node = node ? node->getChildByTag(tag) : nullptr;
    }
    engine::ui::Widget* widget = nullptr;
    if (node && !node->getChildren().empty()) {
        widget = engine::ui::seekWidgetByName(node->getChildren().front(), name);
    }
    if (!widget) engine::log("VarnBuilderManaCurve: no \"%s\" under node %d", name, nodeTag);
    return widget;
}

}  // namespace

VarnBuilderManaCurve::VarnBuilderManaCurve() {
    engine::log("VarnBuilderManaCurve()");
    _cleareManaCurve();
}

VarnBuilderManaCurve::~VarnBuilderManaCurve() { engine::log("~VarnBuilderManaCurve()"); }

void VarnBuilderManaCurve::_cleareManaCurve() { m_columns.fill(0); }

// A cost of 0 gives 1 and a cost of 12 gives 9. The update subtracts 1 to index m_columns, so the
// clamp also keeps that index inside the array.
int VarnBuilderManaCurve::columnOf(int commandPoints) { return std::clamp(commandPoints, 1, kColumns); }

void VarnBuilderManaCurve::updateAllColumnManaCurve() {
    updateAllColumnManaCurve(kBuilderDeckTag, kBuilderCurveTag);
}

void VarnBuilderManaCurve::updateAllColumnManaCurve(int deckTag, int curveTag) {
    _cleareManaCurve();
    engine::ui::Widget* deck = findLayoutWidget(deckTag, kDeckList);
    engine::ui::Widget* chart = findLayoutWidget(curveTag, kChart);
    // The counters are already cleared here, while the bars keep the lengths they had.
    if (!deck || !chart) return;
    // A scroll view answers for the tiles in its inner container.
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(deck);
    for (engine::Node* child : scroll ? scroll->getChildren() : deck->getChildren()) {
        auto* tile = dynamic_cast<VarnBuilderCardSprite*>(child);
        if (!tile) continue;
        m_columns[columnOf(tile->getCommandPoints()) - 1] += tile->getCardCount();
    }
    for (int k = 1; k <= kColumns; ++k) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(chart->getChildByTag(k));
        if (!bar) {
            engine::log("VarnBuilderManaCurve: no bar %d in \"%s\"", k, kChart);
            continue;
        }
        // Clamped in copies before scaling: 7 copies give 35 percent, while 23 are cut to 20 and
        // give 100.
        const int copies = std::clamp(m_columns[k - 1], 0, kFullBar / kPercentPerCopy);
        bar->setPercent(static_cast<float>(copies * kPercentPerCopy));
        bar->setLocalZOrder(kZBar);
    }
}
