/*
 * Checks that Array shares ownership of its entries, with live probes counted to show when the
 * last reference goes, and ignores bad positions, and that String formats and reads numbers.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace varn::test {
namespace {

using engine::Array;
using engine::String;

TEST_F(CoreTest, AnArrayHoldsAReferenceToEachEntryUntilItLetsGo) {
    Array* array = Array::create();
    Probe* a = Probe::create(&alive);
    Probe* b = Probe::create(&alive);
    array->addObject(a);
    array->addObject(b);
    array->insertObject(b, 0);  // the same object twice: two references
    // The frame below empties the pool that holds new objects; keep lets the array outlive it, and
    // from then on the probes live by the array's references alone.
    engine::RefPtr<Array> keep(array);
    frames(1);
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(array->indexOfObject(a), 1u);

    array->removeObject(b);  // the first occurrence only
    EXPECT_EQ(array->data(), (std::vector<engine::Ref*>{a, b}));
    // The entries go from a, b to b, b, so b has two references again.
    array->replaceObjectAtIndex(0, b);
    EXPECT_EQ(alive, 1);  // a went with its last reference
    array->removeAllObjects();
    EXPECT_EQ(alive, 0);
}

TEST_F(CoreTest, AnArrayIgnoresBadIndicesAndNullObjects) {
    Array* array = Array::create();
    array->addObject(nullptr);
    // Position 5 is past the end of the empty array, so the insert is dropped, not moved to the
    // nearest place.
    array->insertObject(Probe::create(), 5);
    array->removeObjectAtIndex(0);
    array->exchangeObjectAtIndex(0, 1);
    EXPECT_TRUE(array->empty());
    EXPECT_EQ(array->objectAtIndex(0), nullptr);
    EXPECT_EQ(array->lastObject(), nullptr);
}

TEST_F(CoreTest, AStringFormatsAndReadsNumbers) {
    String* text = String::createWithFormat("%d%c", 42, '%');
    EXPECT_EQ(text->getString(), "42%");
    EXPECT_EQ(text->intValue(), 42);
    EXPECT_EQ(String::create("x")->intValue(), 0);
    EXPECT_FLOAT_EQ(String::create("2.5")->floatValue(), 2.5f);
    EXPECT_FALSE(String::create("0")->boolValue());
    EXPECT_TRUE(String::create("yes")->boolValue());
    EXPECT_TRUE(text->isEqual(String::create("42%")));
}

}  // namespace
}  // namespace varn::test
