/*
 * Drives the deck builder as a player would, by taps and drags on the running scene, and reads the
 * outcome from its tiles and from the data base. Tests usually store a deck first, then open the
 * builder and tap the deck's tile. Most helpers look the builder up anew on each call, so they
 * follow scene changes but need it to be on screen.
 */
#include "tests/screens/collection/BuilderTest.h"

#include "engine/application/TouchInput.h"
#include "engine/director/TransitionScene.h"

namespace varn::test {

VarnBuilder* BuilderTest::openBuilder() {
    VarnBuilder* screen = openScreen<VarnBuilder>(0);
    // The keyboard serves as the sign that the screen is built. If no screen was opened, the wait
    // runs out after 2 seconds, the check fails and null is returned.
    EXPECT_TRUE(runUntil([&] { return screen && screen->keyboard(); }, 2.0));
    step(0.6);
    return screen;
}

VarnBuilder* BuilderTest::builder() const {
    engine::Scene* scene = runningScene();
    // During a transition the incoming scene is searched, so the builder is found while it is
    // still fading in.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) scene = transition->getInScene();
    return scene ? dynamic_cast<VarnBuilder*>(scene->getChildByTag(VarnBuilder::kLayerTag)) : nullptr;
}

int BuilderTest::addDeck(const std::string& name, const std::vector<std::pair<std::string, int>>& cards) {
    const int id = VarnWorkingDB().addDeckNameForBuilder();
    EXPECT_TRUE(VarnWorkingDB().updateDeckNamesForBuilder(id, name));
    EXPECT_TRUE(VarnWorkingDB().saveDeckCardForBuilder(id, cards));
    return id;
}

void BuilderTest::openDeck(int deckId) {
    VarnBuilderDeckConteiner* tile = deckTile(deckId);
    ASSERT_NE(tile, nullptr) << "deck " << deckId;
    // The list shows five tiles: bring this one to the middle first.
    engine::ui::ScrollView* list = builder()->deckList();
    const float range = list->getInnerContainerSize().width - list->getContentSize().width;
    // The percentage puts the tile in the middle of the view: with a view of 1000, an inner width
    // of 1500 and the tile at 800, the range is 500 and the jump goes to (800 - 500) / 500 * 100 =
    // 60. A list that fits its view has no range to divide by and stays put.
    if (range > 0)
        list->jumpToPercentHorizontal((tile->getPositionX() - list->getContentSize().width / 2) / range *
                                      100);
    // Measured after the jump, which has moved the tile.
    tap(centreOf(tile));
    step(kSwitchSeconds);
    ASSERT_EQ(builder()->getCurrentDeckId(), deckId);
    ASSERT_TRUE(builder()->isDetailMode());
}

VarnBuilderFilter* BuilderTest::waitForFilter() {
    VarnBuilderFilter* filter = nullptr;
    runUntil(
        [&] {
            engine::Scene* scene = runningScene();
            // A running transition counts as not ready, and so does a filter that still lacks tile
            // 5, the sixth faction's.
            filter =
                scene && !dynamic_cast<engine::TransitionScene*>(scene)
                    ? dynamic_cast<VarnBuilderFilter*>(scene->getChildByTag(VarnBuilderFilter::kLayerTag))
                    : nullptr;
            return filter && filter->factionTile(5);
        },
        2.0);
    return filter;
}

VarnBuilderDeckConteiner* BuilderTest::deckTile(int deckId) const {
    engine::ui::ScrollView* list = builder() ? builder()->deckList() : nullptr;
    return list ? dynamic_cast<VarnBuilderDeckConteiner*>(list->getChildByTag(deckId)) : nullptr;
}

VarnBuilderCardSprite* BuilderTest::deckCard(const std::string& name) const {
    engine::ui::ScrollView* strip = builder()->deckStrip();
    return strip ? dynamic_cast<VarnBuilderCardSprite*>(strip->getChildByName(name)) : nullptr;
}

VarnBuilderCardSprite* BuilderTest::reserveCard(const std::string& name) const {
    engine::ui::ScrollView* strip = builder()->reserveStrip();
    return strip ? dynamic_cast<VarnBuilderCardSprite*>(strip->getChildByName(name)) : nullptr;
}

int BuilderTest::deckCount() const {
    int total = 0;
    // Adds up copies, not tiles: a tile with a count of 2 adds 2.
    for (VarnBuilderCardSprite* tile : builder()->sortedTiles(builder()->deckStrip()))
        total += tile->getCardCount();
    return total;
}

int BuilderTest::copiesInFlight() const {
    engine::Node* drag =
        findByTags({VarnBuilder::kLayerTag, VarnBuilder::kTagLayoutRoot, VarnBuilder::kTagDragLayer});
    int copies = 0;
    // Without a drag layer the result is 0; children that are not card tiles are skipped.
    if (drag)
        for (engine::Node* node : drag->getChildren())
            if (auto* tile = dynamic_cast<VarnBuilderCardSprite*>(node)) copies += tile->getCardCount();
    return copies;
}

std::string BuilderTest::storedDeck(int deckId) const {
    // The inner select fixes the row order before the rows are joined. group_concat gives null for
    // a deck without rows, which ifnull turns into an empty string.
    return value(
        "select ifnull(group_concat(CardName || ':' || CardCount, ' '), '') from (select CardName, "
        "CardCount from PlayerCards where PlayerDeckId = " +
        std::to_string(deckId) + " order by rowid)");
}

engine::Vec2 BuilderTest::centreOf(const engine::Node* node) const {
    return engine::TouchInput::worldCentre(node);
}

void BuilderTest::dragTile(const engine::Node* tile, float by) {
    const engine::Vec2 from = centreOf(tile);
    drag(from, from + engine::Vec2(0, by));
}

void BuilderTest::swipeOnZoom(const engine::Node* tile, float by) {
    tap(centreOf(tile));
    // Gives the zoom time to open; the swipe then starts at a fixed point of the screen, not on
    // the tile, since the zoom view is to receive it.
    step(0.4);
    drag({640, 384}, {640, 384 + by});
}

}  // namespace varn::test
