/*
 * Registers sheets and armatures, loads the card catalogue from plain files, copies the packaged
 * data base and drops the shared state again. The helpers work on singletons, so their order
 * matters: addTestCards has to put its files on the search path before loadCatalogue lists their
 * ids and loads them.
 */
#include "tests/support/GameAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLineList.h"
#include "data/VarnLocalized.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MediaCaches.h"
#include "engine/render/SpriteFrameCache.h"
#include "store/VarnStart.h"
#include "store/VarnWorkingDB.h"
#include "tests/support/TempDir.h"

namespace varn::test {

void loadStartAssets() { loadAssets(VarnStart::spriteSheets(), VarnStart::armatureFiles()); }

void loadAssets(std::span<const char* const> sheets, std::span<const char* const> armatures) {
    for (const char* sheet : sheets)
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    for (const char* armature : armatures)
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armature)) << armature;
}

void addTestCards(const TempDir& dir, std::span<const TestCard> cards) {
    for (const TestCard& card : cards) dir.write(std::string("datacard/") + card.id + ".json", card.json);
    engine::FileUtils::getInstance()->addSearchPath(dir.str(), true);
}

void loadCatalogue(std::span<const TestCard> testCards) {
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    // Without test cards the catalogue keeps its own list source.
    if (!testCards.empty()) {
        std::vector<std::string> extra;
        for (const TestCard& card : testCards) extra.emplace_back(card.id);
        // The source is stored and can be called after this function has returned, so it holds its
        // own copy of the ids and not the caller's span. With a and b in the sample list and a
        // test card c, it returns a, b, c.
        VarnAllCardData::setCardListSource([extra] {
            auto ids =
                VarnLineList::split(engine::FileUtils::getInstance()->getStringFromFile("datacard/listcard"));
            ids.insert(ids.end(), extra.begin(), extra.end());
            return ids;
        });
    }
    VarnAllCardData::sharedAllCardData()->loadAllData();
}

void expectNoBadCards() {
    std::string report;
    VarnAllCardData::sharedAllCardData()->getErrorCard(report);
    // Comparing the text itself makes gtest print the report when the check fails.
    ASSERT_EQ(report, "");
}

void installPackagedDataBase() {
    std::error_code error;
    // Without an overwrite option copy_file reports an error if the target exists, so the player's
    // path must hold no data base yet.
    std::filesystem::copy_file(VARN_PACKAGE_DIR "/Varn0.db3", VarnWorkingDB::dataBasePath(), error);
    ASSERT_FALSE(error) << "the packaged data base is missing: " << error.message();
}

void resetGameShared() {
    VarnAllCardData::purge();
    // Drops the stored list source, so that the next test does not inherit this one's extra ids.
    VarnAllCardData::setCardListSource(nullptr);
    VarnSoundPlayer::purge();
    VarnLocalized::purge();
    VarnCryptoPath::purge();
    engine::purgeMediaCaches();
}

}  // namespace varn::test
