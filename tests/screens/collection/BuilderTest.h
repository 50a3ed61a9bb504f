// The fixture of the deck builder and its faction filter: the shop screens' fixture (a copy of the
// packaged data base with six base decks and their cards as the collection, the sheets and the
// sample catalogue, the screens opened through a fade as the menu opens them), plus the builder's
// own reach: its strips, its tiles and the deck rows as the data base holds them.
#pragma once

#include <string>
#include <vector>

#include "collection/VarnBuilder.h"
#include "collection/VarnBuilderFilter.h"
#include "engine/ui/ScrollView.h"
#include "tests/screens/menus/ShopScreensTest.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnBuilderDeckConteiner.h"

namespace varn::test {

class BuilderTest : public ShopScreensTest {
protected:
    static constexpr double kIntroSeconds = 1.0;
    static constexpr double kSwitchSeconds = 1.0;
    static constexpr int kFirstOwnDeck = 7;

    // Opens the builder and runs until its deck list is there.
    VarnBuilder* openBuilder();
    // A deck of the player's own with these cards, stored as the builder would store it.
    int addDeck(const std::string& name, const std::vector<std::pair<std::string, int>>& cards);
    // Taps the deck's tile and lets the detail view open.
    void openDeck(int deckId);
    // Runs until the filter scene runs (pushed over the builder) and its tiles are there.
    VarnBuilderFilter* waitForFilter();

    VarnBuilder* builder() const;
    VarnBuilderDeckConteiner* deckTile(int deckId) const;
    VarnBuilderCardSprite* deckCard(const std::string& name) const;
    VarnBuilderCardSprite* reserveCard(const std::string& name) const;
    int deckCount() const;
    // The copies on the drag layer: a dragged tile or a surplus flying back.
    int copiesInFlight() const;
    // The deck's rows in the data base as "name:count" joined by spaces, in stored order.
    std::string storedDeck(int deckId) const;
    // The world centre of a tile, where a touch reaches it.
    engine::Vec2 centreOf(const engine::Node* node) const;
    // A drag of a tile straight up or down by that many points, ending in the same frame.
    void dragTile(const engine::Node* tile, float by);
    // Taps the tile (the zoom opens) and swipes over the zoom view.
    void swipeOnZoom(const engine::Node* tile, float by);
};

}  // namespace varn::test
