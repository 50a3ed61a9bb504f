// Filling a record from card-file text: kinds, truncation, duplicates, presence flags and bad input.
#include <functional>
#include <string>

#include "CardTestEnvironment.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

using CardLoaderTest = CardTest;

// One row of the loading table: the name labels a failure, the text is parsed into a fresh record,
// and the check sees that record as const.
struct Case {
    const char* name;
    std::string json;
    std::function<void(const VarnCardData&)> expect;
};

// A field that was not read shows its default, attack 7, health 10 or initiative 10. Many checks
// rely on that to tell a skipped value from a loaded one.
TEST_F(CardLoaderTest, ValuesReachTheirFields) {
    const Case kCases[] = {
        {"number truncated, flag from number", R"([{"Attack": 3.7, "TypeFlying": 1}])",
         [](const VarnCardData& c) {
             // 3.7 is cut to 3, and one key fills the current, start and standard values together.
             EXPECT_EQ(c.getAttack(), 3);
             EXPECT_EQ(c.getAttackStart(), 3);
             EXPECT_EQ(c.getAttackStandart(), 3);
             EXPECT_TRUE(c.isTypeFlying());
             EXPECT_EQ(c.getHealth(), 10);
             EXPECT_EQ(c.getInitiative(), 10);
         }},
        {"truncation toward zero", R"([{"Rarity": -0.9, "Initiative": -1.5, "Health": 2.9}])",
         [](const VarnCardData& c) {
             // Cutting goes toward zero, so -0.9 becomes 0 and -1.5 becomes -1, where rounding
             // down would give -2.
             EXPECT_EQ(c.getRarityInt(), 0);
             EXPECT_EQ(c.getInitiative(), -1);
             EXPECT_EQ(c.getInitiativeStandart(), -1);
             EXPECT_EQ(c.getHealth(), 2);
             EXPECT_EQ(c.getHealthStart(), 2);
             EXPECT_EQ(c.getHealthStandart(), 2);
         }},
        {"huge numbers held within the integer range",
         R"([{"Attack": 1e300, "Health": -1e300, "MaxInDeck": 18446744073709551615, "TypeFlying": 1e-300}])",
         [](const VarnCardData& c) {
             // Values outside the int range stop at its ends, including 18446744073709551615, the
             // largest unsigned 64-bit number.
             EXPECT_EQ(c.getAttack(), 2147483647);
             EXPECT_EQ(c.getHealth(), -2147483647 - 1);
             EXPECT_EQ(c.getMaxInDeck(), 2147483647);
             // A flag is tested against zero before any cutting, so even 1e-300 turns it on.
             EXPECT_TRUE(c.isTypeFlying());
         }},
        {"string for a number, literal for a flag",
         R"([{"Attack": "3", "TypeFlying": true, "TypeStealth": false, "Health": null, "Initiative": [1]}])",
         [](const VarnCardData& c) {
             // A value of the wrong kind leaves the default and is no error. Flags are read from
             // numbers only, so the literal true does not switch flying on.
             EXPECT_EQ(c.getAttack(), 7);
             EXPECT_FALSE(c.isTypeFlying());
             EXPECT_EQ(c.getHealth(), 10);
             EXPECT_EQ(c.getInitiative(), 10);
         }},
        {"number for a text", R"([{"Fraction": 3, "TargetName": {"a": 1}}])",
         [](const VarnCardData& c) {
             EXPECT_STREQ(c.getCardFraction(), "");
             // The object is not taken as a text, so the target name stays empty, which this query
             // reports as true.
             EXPECT_TRUE(c.isTargetName());
         }},
        {"texts unchanged", R"([{"Fraction": "KHT", "TypeTransformCard": "kht_u_x", "TargetName": "T"}])",
         [](const VarnCardData& c) {
             EXPECT_STREQ(c.getCardFraction(), "KHT");
             EXPECT_STREQ(c.getTypeTransformCardName(), "kht_u_x");
             EXPECT_STREQ(c.getTargetName(), "T");
         }},
        {"flag 0.5 is true, 0 is false", R"([{"TypeFlying": 0.5, "TargetUnit": 0, "TargetFlying": -2}])",
         [](const VarnCardData& c) {
             // Any number but 0 is true, -2 included. The explicit 0 also switches off TargetUnit,
             // which is on by default.
             EXPECT_TRUE(c.isTypeFlying());
             EXPECT_FALSE(c.isTargetUnit());
             EXPECT_TRUE(c.isTargetFlying());
         }},
        {"later object overrides", R"([{"Attack": 2}, 5, "x", [], {"Attack": 4}])",
         [](const VarnCardData& c) { EXPECT_EQ(c.getAttack(), 4); }},
        {"duplicate key counts with its later value", R"([{"Attack": 2, "Attack": 5}])",
         [](const VarnCardData& c) { EXPECT_EQ(c.getAttack(), 5); }},
        {"unknown, empty and wrong-case keys skipped", R"([{"attack": 1, "": 2, "Bogus": 3, "Attack ": 4}])",
         [](const VarnCardData& c) { EXPECT_EQ(c.getAttack(), 7); }},
        {"multi-attack and start copies",
         R"([{"TypeMultiAttack": 2, "TypeDeathStrike": 3, "TypeStealth": 1}])",
         [](const VarnCardData& c) {
             EXPECT_EQ(c.getTypeMultiAttack(), 2);
             // The start values are filled from the file as well; without them the first reset
             // would bring back a default.
             EXPECT_EQ(c.getTypeMultiAttackStart(), 2);
             EXPECT_EQ(c.getTypeDeathStrikeStart(), 3);
             EXPECT_TRUE(c.isTypeStealth());
         }},
        {"empty array gives defaults", "[]",
         [](const VarnCardData& c) {
             // Valid JSON without any card data is accepted, unlike the broken texts further down,
             // which set the error key.
             EXPECT_FALSE(c.isErrorKey());
             EXPECT_EQ(c.getAttack(), 7);
         }},
        {"top-level object gives defaults", R"({"Attack": 1})",
         [](const VarnCardData& c) {
             EXPECT_FALSE(c.isErrorKey());
             EXPECT_EQ(c.getAttack(), 7);
         }},
        {"state of play is never read from a file", R"([{"Poisoned": 3, "Name": "x", "ErrorKey": "y"}])",
         [](const VarnCardData& c) {
             // Poison, name and error key belong to the record's running state. Such keys in a
             // file are skipped like unknown ones.
             EXPECT_EQ(c.getPoisoned(), 0);
             EXPECT_STREQ(c.getName(), "");
             EXPECT_FALSE(c.isErrorKey());
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        c.expect(*load(c.json));
    }
}

// Each aura key updates the presence flags as it is read, so order matters: a 0 after a 2 clears
// them, a 2 after a 0 sets them. This carries over from one object to the next. Gain and inspire
// keys only ever switch their flags on.
TEST_F(CardLoaderTest, PresenceKeysInFileOrder) {
    struct Presence {
        const char* json;
        bool aura, blue, red, gain, inspire;
    };
    // In the fifth row the 0 clears what the first 2 set and the repeated key sets it again. In
    // the sixth, "x" is of the wrong kind and clears nothing. A 0.5 counts as 0 for presence.
    const Presence kCases[] = {
        {R"([{"AuraChangeAttack": 2, "AuraChangeHealth": 0}])", false, false, false, false, false},
        {R"([{"AuraChangeHealth": 0, "AuraChangeAttack": 2}])", true, true, false, false, false},
        {R"([{"AuraChangeAttack": -1}])", true, false, true, false, false},
        {R"([{"AuraChangeAttack": 2}, {"AuraChangeHealth": 0}])", false, false, false, false, false},
        {R"([{"AuraChangeAttack": 2, "AuraChangeHealth": 0, "AuraChangeAttack": 3}])", true, true, false,
         false, false},
        {R"([{"AuraChangeAttack": 2, "AuraChangeHealth": "x"}])", true, true, false, false, false},
        {R"([{"AuraCover": 0.5}])", false, false, false, false, false},
        {R"([{"AuraCover": 1}])", true, true, false, false, false},
        {R"([{"GainChangeAttack": 1, "GainChangeHealth": 0}])", false, false, false, true, false},
        {R"([{"GainCover": 1}])", false, false, false, true, false},
        {R"([{"GainChangeGetLife": 0.5}])", false, false, false, false, false},
        {R"([{"InspireChangeHealth": -2, "InspireChangeAttack": 0}])", false, false, false, false, true},
    };
    for (const Presence& c : kCases) {
        SCOPED_TRACE(c.json);
        auto card = load(c.json);
        EXPECT_EQ(card->isAuraPresentCopy(), c.aura);
        // Blue stands for a positive aura change and red for a negative one; the first flag is set
        // by either.
        EXPECT_EQ(card->isAuraPresentBlue(), c.blue);
        EXPECT_EQ(card->isAuraPresentRed(), c.red);
        EXPECT_EQ(card->isGainPresent(), c.gain);
        EXPECT_EQ(card->isInspirePresent(), c.inspire);
    }
    // The same 0.5 does switch the flag itself on, so the card has the cover although no aura is
    // reported as present.
    EXPECT_TRUE(load(R"([{"AuraCover": 0.5}])")->isAuraCover());
}

TEST_F(CardLoaderTest, BadTextIsABadFormatFile) {
    struct Bad {
        const char* name;
        std::string json;
    };
    // The whole text must parse before any value is used. 1e400 lies beyond the largest double,
    // about 1.8e308, and fails the parse, whereas 1e300 loads and is held at the int limit. The
    // 100000 open brackets must end in the same error, not in a stack overflow.
    const Bad kCases[] = {
        {"empty", ""},
        {"truncated array", R"([{"Attack": 3})"},
        {"not JSON", "Attack=3"},
        {"trailing garbage", R"([{"Attack": 3}] x)"},
        {"invalid UTF-8", "[{\"Fraction\": \"\xC3\x28\"}]"},
        {"number beyond double", R"([{"Attack": 1e400}])"},
        {"deep nesting", std::string(100000, '[')},
    };
    for (const Bad& c : kCases) {
        SCOPED_TRACE(c.name);
        auto card = load(c.json);
        EXPECT_STREQ(card->getErrorKey(), "bad format file");
        // The truncated row holds an attack of 3, yet the default 7 remains: a failed parse
        // changes no field.
        EXPECT_EQ(card->getAttack(), 7);
    }
}

TEST_F(CardLoaderTest, CardNameAndTextAreInterfaceTextKeys) {
    // CardName is looked up as a key, and an unknown one gives "notFound" without marking the card
    // as faulty. The number for CardText is of the wrong kind, so no lookup happens and the text
    // stays empty.
    auto card = load(R"([{"CardName": "no_such_card_name_key", "CardText": 5}])");
    EXPECT_STREQ(card->getCardName(), "notFound");
    EXPECT_STREQ(card->getCardText(), "");
    EXPECT_FALSE(card->isErrorKey());
}

TEST_F(CardLoaderTest, SetNameReadsTheCardFileOfTheIdentifier) {
    TempDir dir;
    dir.write("datacard/good_card.json", R"([{"Attack": 2, "Fraction": "NEU"}])");
    dir.write("datacard/broken_card.json", R"([{"Attack": )");
    engine::FileUtils::getInstance()->setResourcesRoot(dir.str());

    VarnCardData good;
    // Setting the name is what triggers the load, from the file named after the identifier in the
    // datacard folder.
    good.setName("good_card");
    EXPECT_STREQ(good.getName(), "good_card");
    EXPECT_TRUE(good.isCardCompare("good_card"));
    // The whole identifier must match; a prefix is not enough.
    EXPECT_FALSE(good.isCardCompare("good_car"));
    EXPECT_EQ(good.getAttack(), 2);
    EXPECT_FALSE(good.isErrorKey());

    // A file that cannot be parsed and one that does not exist end in the same error key, and the
    // record keeps the name it was given.
    for (const char* name : {"broken_card", "missing_card"}) {
        SCOPED_TRACE(name);
        VarnCardData bad;
        bad.setName(name);
        EXPECT_STREQ(bad.getName(), name);
        EXPECT_STREQ(bad.getErrorKey(), "bad format file");
    }
}

}  // namespace
}  // namespace varn::test
