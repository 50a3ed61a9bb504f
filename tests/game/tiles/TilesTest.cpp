/*
 * Prepares an empty running scene, the card art, the card list with a few extra test cards and a
 * copy of the packaged data base, so that tests can build card tiles and look at them. Every card
 * has to load without an error report before a test starts. The static helpers read a finished
 * tile through its child nodes, by label text or by part tag.
 */
#include "tests/game/tiles/TilesTest.h"

#include <filesystem>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLineList.h"
#include "data/VarnLocalized.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/MediaManifest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnBuilderCardSprite.h"

namespace varn::test {
namespace {

constexpr const char* kSheets[] = {
    "graphics/CardFace0.plist",      "graphics/CardFace1.plist",     "graphics/CardFace2.plist",
    "graphics/CardFace3.plist",      "graphics/CardElements0.plist", "graphics/CardIcon0.plist",
    "graphics/CardSubstrate0.plist", "graphics/CardBack0.plist",     "graphics/DeckContainer0.plist",
    "graphics/DemoTutorial0.plist",  "graphics/GameElements0.plist",
};

struct TestCard {
    const char* id;
    const char* json;
};

// The ids tell how many abilities each card has. The five are regeneration, stealth, detector,
// flying and target flying; the nine add invincible, resistance, bloodthirst and counter attack.
// Weight and body type, such as TypeLight and TypeOrganic, are not counted, so the first card has
// none.
const TestCard kTestCards[] = {
    {"test_light_only", R"([{"Fraction": "UEF", "CardType": 1, "CommandPoints": 2, "TypeLight": 1}])"},
    {"test_five_abilities", R"([{"Fraction": "KHT", "CardType": 1, "TypeLight": 1, "TypeOrganic": 1,
        "TypeRegeneration": 2, "TypeStealth": 1, "TypeDetector": 1, "TypeFlying": 1, "TargetFlying": 1}])"},
    {"test_nine_abilities", R"([{"Fraction": "ISD", "CardType": 1, "TypeHeavy": 1, "TypeCybernetic": 1,
        "TypeRegeneration": 2, "TypeStealth": 1, "TypeDetector": 1, "TypeFlying": 1, "TargetFlying": 1,
        "TypeInvincible": 1, "TypeResistance": 1, "TypeBloodthirst": 1, "TypeCounterAttack": 1}])"},
};

}  // namespace

// Called before anything is loaded and again after the test. It also undoes the crypto switch and
// the card list source, so SetUp has to set both anew each time.
void TilesTest::resetShared() {
    VarnAllCardData::purge();
    VarnAllCardData::setCardListSource(nullptr);
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
    VarnCryptoPath::purge();
    engine::AudioEngine::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FontCache::destroyInstance();
    engine::MediaManifest::destroyInstance();
}

void TilesTest::writeTestCards() {
    // The files must exist and their directory must be on the search path before loadAllData runs,
    // since the list source names these ids as well.
    for (const TestCard& card : kTestCards)
        cards_.write(std::string("datacard/") + card.id + ".json", card.json);
    engine::FileUtils::getInstance()->addSearchPath(cards_.str(), true);
}

void TilesTest::SetUp() {
    EngineTest::SetUp();
    resetShared();
    for (const char* sheet : kSheets) {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    writeTestCards();
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    // Appends the three test ids to the packaged list. The function captures nothing, so it can be
    // called after SetUp has returned.
    VarnAllCardData::setCardListSource([] {
        auto ids =
            VarnLineList::split(engine::FileUtils::getInstance()->getStringFromFile("datacard/listcard"));
        for (const TestCard& card : kTestCards) ids.emplace_back(card.id);
        return ids;
    });
    VarnAllCardData::sharedAllCardData()->loadAllData();
    std::string report;
    VarnAllCardData::sharedAllCardData()->getErrorCard(report);
    // Covers the test cards too: a new entry in kTestCards that the loader complains about fails
    // every test of this fixture.
    ASSERT_EQ(report, "");

    std::error_code error;
    // An existing target counts as an error here as well, so the path has to be free when a test
    // starts.
    std::filesystem::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", VarnWorkingDB::dataBasePath(), error);
    ASSERT_FALSE(error) << "the packaged data base is missing: " << error.message();

    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    stepFrames(1);
    ASSERT_EQ(runningScene(), scene_);
}

void TilesTest::TearDown() {
    resetShared();
    EngineTest::TearDown();
}

// Looks at direct children only and compares the text, so another bitmap font label on the tile is
// not taken for the mark. Null means the tile shows no error.
engine::ui::TextBMFont* TilesTest::errorMark(const VarnBuilderCardSprite* tile) {
    for (engine::Node* child : tile->getChildren()) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(child);
        if (label && label->getString() == VarnBuilderCardSprite::kErrorText) return label;
    }
    return nullptr;
}

// Goes two levels down, from the tile to the part and from there to its number label; if either is
// missing, the placeholder text comes back instead.
std::string TilesTest::numberOn(const VarnBuilderCardSprite* tile, int partTag) {
    engine::Node* part = tile->getChildByTag(partTag);
    auto* label =
        part ? dynamic_cast<engine::ui::TextAtlas*>(part->getChildByTag(VarnBuilderCardSprite::kTagNumber))
             : nullptr;
    return label ? label->getString() : "<no label>";
}

}  // namespace varn::test
