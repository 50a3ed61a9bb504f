// The shop's offer tile: every listed item of the package makes a whole tile, pictures by kind, the
// data file's keys and defaults, the selection frame, and the guarded price.
#include <string>
#include <vector>

#include "data/VarnCryptoPath.h"
#include "data/VarnLineList.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "menus/VarnShopElement.h"
#include "online/VarnSendRequestStatistic.h"
#include "tests/screens/menus/MenusTest.h"

namespace varn::test {
namespace {

using TextureResType = engine::ui::TextureResType;

// Builds offer tiles with VarnShopElement::create(name, kind) and checks what each reads from its
// data file, which picture and frame its kind gives it, and how its price is guarded. The fixture
// loads the sprite sheets first, because the PLIST pictures are frames in them. Tests with
// invented items write plain JSON into a writable folder searched ahead of the package and turn
// decryption off. That setting sits in a shared object, so TearDown purges it before the base
// fixture ends.
constexpr const char* kSheets[] = {"graphics/Boosters0.plist", "graphics/CardBack0.plist",
                                   "graphics/Avatars0.plist", "graphics/CardSubstrate0.plist"};

class ShopElementTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        for (const char* sheet : kSheets) {
            // A fatal failure in SetUp makes the framework skip the test body, so no tile is built
            // without its sheets.
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        }
    }
    void TearDown() override {
        VarnSendRequestStatistic::purge();
        VarnCryptoPath::purge();
        MenusTest::TearDown();
    }

    // A plain element file of a test item, found before the package's own files.
    void writeElementFile(const std::string& name, const std::string& json) {
        writableDir().write("package/datashop/" + name + ".json", json);
        engine::FileUtils::getInstance()->addSearchPath(writableDir().str() + "package/", true);
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    }
};

// Reaches the stored price without renewing its guard, as a memory scanner would.
struct PriceScanner : VarnShopElement {
    // Naming the member through PriceScanner satisfies the access rule for protected members, and
    // the resulting pointer to member applies to any VarnShopElement, so the element need not be a
    // PriceScanner.
    static void overwrite(VarnShopElement* element, float price) {
        element->*(&PriceScanner::m_elementPrice) = price;
    }
};

TEST_F(ShopElementTest, EveryListedItemOfThePackageHasItsPictureAndDataFile) {
    struct List {
        enumVarnCryptoPathTag tag;
        int type;
    };
    const List kLists[] = {{kCryptoPathListCampaign, 4},
                           {kCryptoPathListBoosters, 1},
                           {kCryptoPathListCardBack, 2},
                           {kCryptoPathListAvatars, 3}};
    for (const auto& list : kLists) {
        const std::vector<std::string> names = VarnLineList::readTag(list.tag);
        // An empty list would let the loop below pass without checking a single tile.
        ASSERT_FALSE(names.empty()) << list.tag;
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            VarnShopElement* element = VarnShopElement::create(name, list.type);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->getName(), name);
            EXPECT_EQ(element->getElementType(), list.type);
            EXPECT_FALSE(element->getImage().empty());
            EXPECT_FALSE(element->getElementName().empty());
            EXPECT_FALSE(element->getElementText().empty());
            // A tile without a data file would still have a positive price, the default 50; the
            // non-empty name and text above are what show that the file was read.
            EXPECT_GT(element->getElementPrice(), 0.0f);
            if (list.type == VarnShopElement::kElementTypeCampaign) {
                EXPECT_EQ(element->getElementBack(), "Cardback_" + element->getFraction());
            }
        }
    }
    EXPECT_FALSE(logContains("not found"));
    EXPECT_FALSE(logContains("not read"));
}

TEST_F(ShopElementTest, PictureAndFrameFollowTheKind) {
    struct Case {
        const char* name;
        int type;
        const char* picture;
        TextureResType resType;
        float frameScaleY;
    };
    // Campaigns use a picture file of their own, with "shop" put before the name; the others use a
    // sheet frame. Avatars get a selection frame scaled to 0.85 in height. Kind 9 is none of the
    // four and is handled as a booster.
    const Case kCases[] = {
        {"item_booster5", 1, "images/boosters/item_booster5.png", TextureResType::PLIST, 1.0f},
        {"Cardback_UEF", 2, "images/cardback/Cardback_UEF.png", TextureResType::PLIST, 1.0f},
        {"a_default", 3, "images/avatars/a_default.png", TextureResType::PLIST, 0.85f},
        {"campaign_kht", 4, "images/campaign/shopcampaign_kht.png", TextureResType::LOCAL, 1.0f},
        {"item_booster12", 9, "images/boosters/item_booster12.png", TextureResType::PLIST, 1.0f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnShopElement* element = VarnShopElement::create(c.name, c.type);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getImage().name, c.picture);
        EXPECT_EQ(element->getImage().type, c.resType);
        const engine::Node* frame = element->getChildByTag(VarnShopElement::kTagGreenLight);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_EQ(frame->getLocalZOrder(), -10);
        EXPECT_FLOAT_EQ(frame->getScaleY(), c.frameScaleY);
    }
}

TEST_F(ShopElementTest, SelectionIsTheFramesVisibility) {
    VarnShopElement* element = VarnShopElement::create("Cardback_BAE", 2);
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->isElementActive());
    element->setElementActive(true);
    EXPECT_TRUE(element->isElementActive());
    EXPECT_TRUE(element->getChildByTag(VarnShopElement::kTagGreenLight)->isVisible());
    // Hiding the frame directly also ends the selection: the state is read from the frame, not
    // from a separate flag that could disagree with it.
    element->getChildByTag(VarnShopElement::kTagGreenLight)->setVisible(false);
    EXPECT_FALSE(element->isElementActive());
}

TEST_F(ShopElementTest, DataFileKeysAndDefaults) {
    struct Case {
        const char* name;
        const char* json;  // null: no file
        const char* elementName;
        const char* back;
        const char* fraction;
        float price;
    };
    const float kUnpayable = VarnShopElement::kUnpayablePrice;
    // Objects in the array are applied in order, so test_lastwins ends with B and 20, not A and
    // 10. Values of the wrong type count as absent: the string "75" leaves the default 50, the
    // number 3 an empty name. A price of -1 is kept, since the shop hides such offers, while 1e12
    // becomes kUnpayable.
    const Case kCases[] = {
        {"test_full",
         R"([{"ElementName":"Full","ElementText":"T","ElementPrice":75,"ElementBack":"Cardback_KHT","Fraction":"KHT"}])",
         "Full", "Cardback_KHT", "KHT", 75.0f},
        {"test_noprice", R"([{"ElementName":"No price"}])", "No price", "", "", 50.0f},
        {"test_wrongtypes", R"([{"ElementName":3,"ElementPrice":"75","Fraction":null}])", "", "", "", 50.0f},
        {"test_lastwins", R"([{"ElementName":"A","ElementPrice":10},{"ElementPrice":20,"ElementName":"B"}])",
         "B", "", "", 20.0f},
        {"test_negative", R"([{"ElementName":"Hidden","ElementPrice":-1}])", "Hidden", "", "", -1.0f},
        {"test_huge", R"([{"ElementName":"Huge","ElementPrice":1e12}])", "Huge", "", "", kUnpayable},
        {"test_notjson", "ElementPrice: 5", "", "", "", 50.0f},
        {"test_missing", nullptr, "", "", "", 50.0f},
        {"../datashop/test_full", nullptr, "", "", "", 50.0f},
    };
    // Writing comes first, so by the time tiles are built "../datashop/test_full" would lead to a
    // real file priced 75; the expected 50 shows that the name is refused.
    for (const auto& c : kCases) {
        if (c.json) writeElementFile(c.name, c.json);
    }
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        VarnShopElement* element = VarnShopElement::create(c.name, 1);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getElementName(), c.elementName);
        EXPECT_EQ(element->getElementBack(), c.back);
        EXPECT_EQ(element->getFraction(), c.fraction);
        EXPECT_FLOAT_EQ(element->getElementPrice(), c.price);
        EXPECT_EQ(element->getElementType(), 1);
    }
    EXPECT_TRUE(logContains("VarnShopElement: bad element name \"../datashop/test_full\""));
    // Neither a default nor the replaced price of 1e12 may be taken for a price changed in memory.
    EXPECT_FALSE(logContains("breakid="));
}

TEST_F(ShopElementTest, APriceChangedInMemoryIsReportedOnceAndCannotBePaid) {
    VarnShopElement* element = VarnShopElement::create("item_booster5", 1);
    ASSERT_NE(element, nullptr);
    // The setter renews the guard along with the value, so 40 reads back without a report.
    element->setElementPrice(40.0f);
    EXPECT_FLOAT_EQ(element->getElementPrice(), 40.0f);
    EXPECT_FALSE(logContains("breakid="));

    PriceScanner::overwrite(element, 1.0f);
    EXPECT_FLOAT_EQ(element->getElementPrice(), VarnShopElement::kUnpayablePrice);
    // The price must exceed what an int holds, so that no int balance covers it. The bound is a
    // double because 2147483647 as a float rounds up to 2147483648.
    EXPECT_GT(element->getElementPrice(), 2147483647.0);
    // The price has been read twice since the overwrite, yet it is reported once.
    EXPECT_EQ(logCount("breakid=61"), 1u);
}

TEST_F(ShopElementTest, LogsItsLifetime) {
    {
        // The RefPtr holds the tile through the frame stepped below, so it is not released before
        // the scope ends.
        engine::RefPtr<VarnShopElement> element(VarnShopElement::create("a_default", 3));
        ASSERT_NE(element.get(), nullptr);
        stepFrames(1);
        // Checked while the tile is still held, because the destructor's line contains this text
        // too.
        EXPECT_TRUE(logContains("VarnShopElement()"));
    }
    stepFrames(1);
    EXPECT_TRUE(logContains("~VarnShopElement()"));
}

}  // namespace
}  // namespace varn::test
