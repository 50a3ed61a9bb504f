// The deck tile and its faction lamps: the count's colour, the lock, the lamps of the sample decks and
// of a deck saved through the data store, the faction filter string both ways, and the opacity.
#include <string>
#include <vector>

#include "Classes/GameEffects/VarnLampContainer.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "tests/toolkit/TilesTest.h"
#include "ui/VarnBuilderDeckConteiner.h"

namespace varn::test {
namespace {

using Deck = VarnBuilderDeckConteiner;

// The sample data base's prebuilt decks: 1 UEF ... 6 DNA, each of one faction.
constexpr int kDnaBaseDeck = 6;

// The tests put tiles into the scene and read the finished nodes back by tag, so the tag constants
// of Deck and the node types behind them are part of what is tested.
class DeckTileTest : public TilesTest {
protected:
    // The tile becomes a child of the scene, so tests hold a plain pointer and never release it.
    // The picture name stays fixed because BuildsItsParts checks the path made from it.
    Deck* addDeck(const char* name, int count, bool isBase = false) {
        Deck* deck = Deck::create(name, "Cardback_KHT", count, isBase);
        EXPECT_NE(deck, nullptr);
        scene()->addChild(deck);
        return deck;
    }

    // recordFractionFilter appends to the string it is given, so it must start from an empty one
    // here. The result has one character per lamp, '1' for lit and '0' for dark.
    static std::string filterOf(const VarnLampContainer* lamps) {
        std::string filter;
        lamps->recordFractionFilter(filter);
        return filter;
    }

    // The cast gives null when the tag is missing or belongs to another node type. Callers use the
    // result at once, so the label must stay a TextAtlas.
    static engine::ui::TextAtlas* countLabel(const Deck* deck) {
        return dynamic_cast<engine::ui::TextAtlas*>(deck->getChildByTag(Deck::kTagCardCount));
    }
};

TEST_F(DeckTileTest, BuildsItsParts) {
    Deck* deck = addDeck("My deck", 30);
    EXPECT_EQ(deck->getName(), "My deck");
    EXPECT_EQ(deck->getContentSize(), engine::Size(220, 300));
    // Half of the 220 x 300 content size. The positions below are offsets from this point, so a
    // new tile size moves them too.
    const engine::Vec2 centre(110, 150);
    auto* back = dynamic_cast<engine::ui::ImageView*>(deck->getChildByTag(Deck::kTagCardBack));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getImage().name, "images/cardback/Cardback_KHT.png");
    EXPECT_EQ(back->getPosition(), centre);
    auto* name = dynamic_cast<engine::ui::TextBMFont*>(deck->getChildByTag(Deck::kTagDeckName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "My deck");
    // The plate stands one plate height (44) above the container's top edge line.
    EXPECT_EQ(deck->getChildByTag(Deck::kTagNamePlate)->getPosition(), centre + engine::Vec2(0, 150 + 44));
    // The count hangs 30 below the top edge: 150 + 150 - 30 gives y = 270.
    EXPECT_EQ(countLabel(deck)->getPosition(), centre + engine::Vec2(0, 150 - 30));
    EXPECT_EQ(deck->getLampContainer()->getPosition(), centre);
    EXPECT_FALSE(deck->isBase());
    EXPECT_EQ(deck->getChildByTag(Deck::kTagLock), nullptr);

    deck->setDeckName("Renamed");
    EXPECT_EQ(deck->getName(), "Renamed");
    // The pointer fetched before the rename is used again, so setDeckName has to change the
    // existing label and not put a new one in its place.
    EXPECT_EQ(name->getString(), "Renamed");
    deck->replaceCardBack("Cardback_DNA");
    // Looked up again by tag, so the test does not depend on whether the old picture node survives
    // the replacement.
    back = dynamic_cast<engine::ui::ImageView*>(deck->getChildByTag(Deck::kTagCardBack));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getImage().name, "images/cardback/Cardback_DNA.png");
}

TEST_F(DeckTileTest, PrebuiltDeckHasTheLock) {
    Deck* deck = addDeck("UEF Base Deck", 30, true);
    EXPECT_TRUE(deck->isBase());
    ASSERT_NE(deck->getChildByTag(Deck::kTagLock), nullptr);
    EXPECT_EQ(deck->getChildByTag(Deck::kTagLock)->getPosition(), engine::Vec2(110, 150 - 103));
}

TEST_F(DeckTileTest, CountIsRedBelowAFullDeck) {
    struct Case {
        int count;
        engine::Color3B colour;
    };
    // The limit is 30 cards and 30 itself counts as full: 29 is red, 30 is white, and a larger
    // deck of 45 stays white.
    const Case kCases[] = {{29, engine::Color3B::RED},
                           {30, engine::Color3B::WHITE},
                           {0, engine::Color3B::RED},
                           {45, engine::Color3B::WHITE}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        Deck* deck = addDeck("deck", c.count);
        EXPECT_EQ(deck->getCardCount(), c.count);
        EXPECT_EQ(countLabel(deck)->getString(), std::to_string(c.count));
        EXPECT_EQ(countLabel(deck)->getColor(), c.colour);
    }
    // The colour must follow the count on a living tile too. Going from 29 to 30 crosses the
    // limit, so a colour chosen just at creation would stay red here.
    Deck* deck = addDeck("growing", 29);
    deck->setCardCount(30);
    EXPECT_EQ(countLabel(deck)->getString(), "30");
    EXPECT_EQ(countLabel(deck)->getColor(), engine::Color3B::WHITE);
}

TEST_F(DeckTileTest, LampsShowTheDecksFactions) {
    Deck* deck = addDeck("mixed", 30);
    VarnLampContainer* lamps = deck->getLampContainer();
    ASSERT_NE(lamps, nullptr);
    // A tile without a deck id shows every lamp lit, and id 0 leaves it that way.
    EXPECT_EQ(filterOf(lamps), "111111");
    deck->setDeckId(0);
    EXPECT_EQ(filterOf(lamps), "111111");

    // Deck 6 has a single faction, the sixth, so the last character alone is '1'.
    deck->setDeckId(kDnaBaseDeck);
    EXPECT_EQ(filterOf(lamps), "000001");
    EXPECT_EQ(lamps->getCountFractionStatusTrue(), 1);

    VarnWorkingDB store;
    const int mixed = store.addDeckNameForBuilder();
    // Id 0 stands for no deck, as seen above, so a stored deck needs another id for the next
    // checks to mean something.
    ASSERT_NE(mixed, 0);
    // The filter has to be in the store before setDeckId, which is the call that brings the lamps
    // up to date. Places 0 and 5 are true, hence "100001" and a count of 2.
    ASSERT_TRUE(store.saveFilterForBuilderFilter(mixed, {true, false, false, false, false, true}));
    deck->setDeckId(mixed);
    EXPECT_EQ(filterOf(lamps), "100001");
    EXPECT_EQ(lamps->getCountFractionStatusTrue(), 2);
}

TEST_F(DeckTileTest, LampsStandInTwoColumnsInFactionColours) {
    VarnLampContainer* lamps = VarnLampContainer::create();
    ASSERT_NE(lamps, nullptr);
    // A container made on its own starts dark, unlike the one inside a new tile.
    EXPECT_EQ(filterOf(lamps), "000000");
    // Row distance: 24 * 0.6 + 5 = 19.4. The third row therefore stands at 28 - 2 * 19.4 = -10.8.
    const float step = 24 * 0.6f + 5;
    const engine::Color3B colours[] = {{9, 89, 255},  {184, 0, 255},  {124, 199, 0},
                                       {0, 207, 210}, {255, 139, 13}, {255, 0, 0}};
    for (int i = 0; i < VarnLampContainer::kLampCount; ++i) {
        SCOPED_TRACE(i);
        engine::Node* lamp = lamps->getChildByTag(i);
        ASSERT_NE(lamp, nullptr);
        // Lamps 0 to 2 fill the left column from the top, 3 to 5 the right one. Lamp 4 is in the
        // right column, second row: x = 85, y = 8.6, with a negative x scale that mirrors the
        // picture.
        const bool right = i >= 3;
        EXPECT_FLOAT_EQ(lamp->getPositionX(), right ? 85 : -85);
        EXPECT_FLOAT_EQ(lamp->getPositionY(), 28 - static_cast<float>(i % 3) * step);
        EXPECT_FLOAT_EQ(lamp->getScaleX(), right ? -0.6f : 0.6f);
        EXPECT_EQ(lamp->getColor(), colours[i]);
        EXPECT_EQ(VarnLampContainer::_getFractionLampColor(i), colours[i]);
    }
    // Indexes just past both ends of the range give white instead of reading beyond the six
    // colours.
    EXPECT_EQ(VarnLampContainer::_getFractionLampColor(6), engine::Color3B::WHITE);
    EXPECT_EQ(VarnLampContainer::_getFractionLampColor(-1), engine::Color3B::WHITE);
}

TEST_F(DeckTileTest, FilterStringRoundTrip) {
    struct Case {
        const char* name;
        const char* before;
        const char* filter;
        const char* after;
    };
    // Characters replace lamps from the left. With "000111" before, "101" sets the first three and
    // the last three stay lit, giving "101111". '/' comes directly before '0' in ASCII, so it
    // marks the dark side of the limit.
    const Case kCases[] = {
        {"six characters", "000000", "100101", "100101"},
        {"a short string leaves the rest", "000111", "101", "101111"},
        {"only the first six are read", "000000", "0100011", "010001"},
        {"any character above '0' lights", "000000", "2a0/00", "110000"},
        {"empty changes nothing", "110011", "", "110011"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnLampContainer* lamps = VarnLampContainer::create();
        lamps->setLampStatus(c.before);
        lamps->setLampStatus(c.filter);
        EXPECT_EQ(filterOf(lamps), c.after);

        // The copy starts fully lit, so it matches just when copying switches lamps off as well as
        // on.
        VarnLampContainer* copy = VarnLampContainer::create();
        copy->setLampStatus("111111");
        copy->setLampStatusCopy(lamps);
        EXPECT_EQ(filterOf(copy), c.after);
    }
    VarnLampContainer* lamps = VarnLampContainer::create();
    lamps->setLampStatus(true, 4);
    lamps->setLampStatus(true, 9);  // no such lamp
    // Eight values for six lamps: the first six give "100111" and the last two are dropped.
    lamps->setLampStatus(std::vector<bool>{true, false, false, true, true, true, true, true});
    EXPECT_EQ(filterOf(lamps), "100111");
    std::string appended = "x";
    lamps->recordFractionFilter(appended);
    EXPECT_EQ(appended, "x100111");
}

TEST_F(DeckTileTest, OpacityReachesEveryPartUnlessUnchanged) {
    // A prebuilt deck is needed here, since the loop below also reads the lock, which an ordinary
    // tile does not have.
    Deck* deck = addDeck("UEF Base Deck", 30, true);
    deck->setContainerOpacity(100);
    EXPECT_EQ(deck->getOpacity(), 100);
    for (int tag :
         {Deck::kTagNamePlate, Deck::kTagDeckName, Deck::kTagCardBack, Deck::kTagCardCount, Deck::kTagLock}) {
        EXPECT_EQ(deck->getChildByTag(tag)->getOpacity(), 100) << tag;
    }
    // The lamps are children of the lamp container, not of the tile, so they are checked one by
    // one to show that the opacity goes down that far.
    for (int i = 0; i < VarnLampContainer::kLampCount; ++i) {
        EXPECT_EQ(deck->getLampContainer()->getChildByTag(i)->getOpacity(), 100) << i;
    }
    // Already at 100: nothing is touched, not even a part set apart since.
    deck->getChildByTag(Deck::kTagCardBack)->setOpacity(7);
    deck->setContainerOpacity(100);
    EXPECT_EQ(deck->getChildByTag(Deck::kTagCardBack)->getOpacity(), 7);
}

}  // namespace
}  // namespace varn::test
