#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "DataTestEnvironment.h"
#include "data/VarnCryptoPackage.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnDataFileKey.h"
#include "data/VarnWorkingCrypto.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using varn::test::DataTest;

std::string format(const char* pattern, const char* a, const char* b) {
    char out[256];
    std::snprintf(out, sizeof out, pattern, a, b);
    return out;
}
std::string format(const char* pattern, const char* a, int b) {
    char out[256];
    std::snprintf(out, sizeof out, pattern, a, b);
    return out;
}
std::string format(const char* pattern, const char* a) {
    char out[256];
    std::snprintf(out, sizeof out, pattern, a);
    return out;
}

// The transform by its definition, byte by byte.
std::string cipherByDefinition(const std::string& bytes, const std::string& key) {
    std::string out = bytes;
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ (key[i % 20] - '0'));
    return out;
}

std::string sampleBytes(size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>((i * 37 + 11) & 0xff));
    return bytes;
}

using CryptoPathTest = DataTest;

TEST_F(CryptoPathTest, TableGivesEncipheredPathsUnlessTheSwitchIsOn) {
    struct Case {
        enumVarnCryptoPathTag tag;
        const char* plain;
        const char* crypto;
    };
    const Case kCases[] = {
        {kCryptoPathListCard, "datacard/listcard", "cryptodatacard/listcard.cvarn"},
        {kCryptoPathListAvatars, "datashop/listavatars", "cryptodatashop/listavatars.cvarn"},
        {kCryptoPathListBoosters, "datashop/listboosters", "cryptodatashop/listboosters.cvarn"},
        {kCryptoPathListCardBack, "datashop/listcardback", "cryptodatashop/listcardback.cvarn"},
        {kCryptoPathListCampaign, "datashop/listcampaign", "cryptodatashop/listcampaign.cvarn"},
        {kCryptoPathReserved, "", ""},
        {kCryptoPathMissionReward, "campaign/%s/mission%d/reward.json",
         "cryptocampaign/%s/mission%d/reward.cvarn"},
        {kCryptoPathCampaignText, "campaign/%s/%s", "cryptocampaign/%s/%s"},
        {kCryptoPathShopElement, "datashop/%s.json", "cryptodatashop/%s.cvarn"},
        {kCryptoPathProbability, "datashop/probability.json", "cryptodatashop/probability.cvarn"},
        {kCryptoPathMissionDir, "campaign/%s/mission%d/", "cryptocampaign/%s/mission%d/"},
        {kCryptoPathMissionSetting, "%ssetting%d.json", "%ssetting%d.cvarn"},
        {kCryptoPathMissionDeck, "%s%s.varn", "%s%s.cvarn"},
        {kCryptoPathCardFile, "datacard/%s.json", "cryptodatacard/%s.cvarn"},
        {kCryptoPathListConditions, "datadraft/listconditions", "cryptodatadraft/listconditions.cvarn"},
        {kCryptoPathDraftPrizes, "datadraft/prizes.json", "cryptodatadraft/prizes.cvarn"},
    };
    auto* table = VarnCryptoPath::sharedCryptoPath();
    EXPECT_FALSE(table->isDesableCrypto());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tag);
        table->setDesableCrypto(false);
        EXPECT_STREQ(table->getCryptoPath(c.tag), c.crypto);
        table->setDesableCrypto(true);
        EXPECT_STREQ(table->getCryptoPath(c.tag), c.plain);
    }
}

TEST_F(CryptoPathTest, PatternsFormatAlikeInBothForms) {
    auto* table = VarnCryptoPath::sharedCryptoPath();
    for (bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "plain" : "enciphered");
        table->setDesableCrypto(plain);
        const std::string root = plain ? "campaign/" : "cryptocampaign/";
        const std::string ext = plain ? ".json" : ".cvarn";
        const std::string dir = format(table->getCryptoPath(kCryptoPathMissionDir), "ueffront", 3);
        EXPECT_EQ(dir, root + "ueffront/mission3/");
        EXPECT_EQ(format(table->getCryptoPath(kCryptoPathMissionSetting), dir.c_str(), 2),
                  root + "ueffront/mission3/setting2" + ext);
        EXPECT_EQ(format(table->getCryptoPath(kCryptoPathMissionDeck), dir.c_str(), "deckenemy"),
                  root + "ueffront/mission3/deckenemy" + (plain ? ".varn" : ".cvarn"));
        EXPECT_EQ(format(table->getCryptoPath(kCryptoPathMissionReward), "ueffront", 5),
                  root + "ueffront/mission5/reward" + ext);
        EXPECT_EQ(format(table->getCryptoPath(kCryptoPathCampaignText), "ueffront", "Campaign_en"),
                  root + "ueffront/Campaign_en");
        EXPECT_EQ(format(table->getCryptoPath(kCryptoPathCardFile), "u_trooper"),
                  std::string(plain ? "datacard/" : "cryptodatacard/") + "u_trooper" + ext);
    }
}

TEST_F(CryptoPathTest, UnknownTagsGiveAnEmptyPatternAndPurgeResetsTheSwitch) {
    auto* table = VarnCryptoPath::sharedCryptoPath();
    EXPECT_STREQ(table->getCryptoPath(static_cast<enumVarnCryptoPathTag>(16)), "");
    EXPECT_STREQ(table->getCryptoPath(static_cast<enumVarnCryptoPathTag>(-1)), "");
    EXPECT_TRUE(engine::LogCapture::contains("unknown data-file tag 16"));
    table->setDesableCrypto(true);
    VarnCryptoPath::purge();
    EXPECT_FALSE(VarnCryptoPath::sharedCryptoPath()->isDesableCrypto());
}

TEST(CryptoPathNameTest, OnlyOnePlainNameMayFillAPattern) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case kCases[] = {
        {"campaign_uef", true},
        {"item_booster5", true},
        {"a.b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a..b", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnCryptoPath::isPlainName(c.name), c.plain);
    }
}

TEST(DataFileKeyTest, AcceptsOnlyTwentyDigits) {
    struct Case {
        const char* name;
        const char* text;
        bool valid;
    };
    const Case kCases[] = {
        {"twenty digits", "40827153960418273651", true}, {"nineteen", "4082715396041827365", false},
        {"twenty-one", "408271539604182736511", false},  {"letter", "4082715396041827365a", false},
        {"space", "4082715396041827365 ", false},        {"empty", "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VarnDataFileKey::fromText(c.text).has_value(), c.valid);
    }
}

TEST(DataFileKeyTest, TransformMatchesItsDefinitionAndUndoesItself) {
    const std::string keyText = "40827153960418273651";
    auto key = VarnDataFileKey::fromText(keyText);
    ASSERT_TRUE(key);
    for (size_t length : {0u, 1u, 19u, 20u, 21u, 41u, 320u, 1000u}) {
        SCOPED_TRACE(length);
        const std::string plain = sampleBytes(length);
        std::string bytes = plain;
        key->apply(bytes);
        EXPECT_EQ(bytes, cipherByDefinition(plain, keyText));
        key->apply(bytes);
        EXPECT_EQ(bytes, plain);
    }
    std::string zeros(41, '\0');
    key->apply(zeros);
    EXPECT_EQ(zeros[0], zeros[20]);
    EXPECT_EQ(zeros[0], zeros[40]);
    EXPECT_EQ(zeros[0], 4);
}

TEST(DataFileKeyTest, PiecesAtAnyOffsetMatchOneWholePass) {
    auto key = VarnDataFileKey::fromText("40827153960418273651");
    ASSERT_TRUE(key);
    const std::string plain = sampleBytes(777);
    std::string whole = plain;
    key->apply(whole);
    std::string pieces = plain;
    auto* data = reinterpret_cast<unsigned char*>(pieces.data());
    size_t done = 0;
    for (size_t step : {7u, 13u, 320u, 1u, 400u}) {
        size_t n = std::min(step, pieces.size() - done);
        key->apply(data + done, n, done);
        done += n;
    }
    key->apply(data + done, pieces.size() - done, done);
    EXPECT_EQ(pieces, whole);
}

using WorkingCryptoTest = DataTest;

TEST_F(WorkingCryptoTest, ReadsTheSameDataThroughEitherForm) {
    varn::test::TempDir package;
    const std::string listcard = "u_trooper\nb_scout\n";
    const std::string card = "[{\"CardName\":\"u_trooper_name\"}]";
    package.write("datacard/listcard", listcard);
    package.write("datacard/u_trooper.json", card);
    auto key = VarnDataFileKey::fromConfig();
    ASSERT_TRUE(key);
    ASSERT_TRUE(VarnCryptoPackage::build(package.path().string(), *key));
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());

    EXPECT_NE(varn::test::readFile(package / "cryptodatacard/listcard.cvarn"), listcard);
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain" : "enciphered");
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(plain);
        auto* reader = VarnWorkingCrypto::create();
        unsigned long size = 99;
        EXPECT_EQ(reader->getFileData(kCryptoPathListCard, &size), listcard);
        EXPECT_EQ(size, listcard.size());
        const std::string path =
            format(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(kCryptoPathCardFile), "u_trooper");
        EXPECT_EQ(reader->getFileData(path, &size), card);
        EXPECT_EQ(size, card.size());
    }
    engine::AutoreleasePool::drain();
    EXPECT_EQ(engine::LogCapture::count("VarnWorkingCrypto()"), 4u);  // two constructions, two destructions
    EXPECT_EQ(engine::LogCapture::count("~VarnWorkingCrypto()"), 2u);
}

TEST_F(WorkingCryptoTest, MissingAndEmptyFilesGiveSizeZero) {
    varn::test::TempDir package;
    package.write("cryptodatacard/empty.cvarn", "");
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());
    for (const char* path : {"cryptodatacard/missing.cvarn", "cryptodatacard/empty.cvarn"}) {
        SCOPED_TRACE(path);
        unsigned long size = 99;
        EXPECT_TRUE(VarnWorkingCrypto::create()->getFileData(path, &size).empty());
        EXPECT_EQ(size, 0u);
        EXPECT_TRUE(engine::LogCapture::contains(std::string("filename - ") + path));
    }
}

TEST_F(WorkingCryptoTest, MalformedKeyRefusesToDecipher) {
    varn::test::TempDir package;
    package.write("cryptodatacard/listcard.cvarn", "some bytes");
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());
    for (const char* bad : {"1234", "4082715396041827365x"}) {
        SCOPED_TRACE(bad);
        engine::Config::shared().setString("dataFileKey", bad);
        engine::LogCapture::clear();
        unsigned long size = 99;
        EXPECT_TRUE(VarnWorkingCrypto::create()->getFileData(kCryptoPathListCard, &size).empty());
        EXPECT_EQ(size, 0u);
        EXPECT_TRUE(engine::LogCapture::contains("must be exactly 20 decimal digits"));
        EXPECT_FALSE(engine::LogCapture::contains(bad));  // the key is never logged
    }
}

TEST_F(WorkingCryptoTest, AChangedKeyTakesEffectOnTheNextRead) {
    const std::string plain = sampleBytes(45);
    const char* keys[] = {"40827153960418273651", "11111111112222222222", "40827153960418273651"};
    varn::test::TempDir package;
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());
    for (const char* keyText : keys) {
        SCOPED_TRACE(keyText);
        package.write("cryptodatacard/listcard.cvarn", cipherByDefinition(plain, keyText));
        engine::Config::shared().setString("dataFileKey", keyText);
        EXPECT_EQ(VarnWorkingCrypto::create()->getFileData(kCryptoPathListCard), plain);
    }
    engine::Config::shared().setString("dataFileKey", "1234");
    EXPECT_TRUE(VarnWorkingCrypto::create()->getFileData(kCryptoPathListCard).empty());
}

using CryptoPackageTest = DataTest;

TEST_F(CryptoPackageTest, TwinNamesFollowTheTable) {
    struct Case {
        const char* plain;
        const char* twin;  // nullptr: not a data file
        bool encipher;
    };
    const Case kCases[] = {
        {"datacard/listcard", "cryptodatacard/listcard.cvarn", true},
        {"datacard/u_trooper.json", "cryptodatacard/u_trooper.cvarn", true},
        {"datashop/listboosters", "cryptodatashop/listboosters.cvarn", true},
        {"datashop/probability.json", "cryptodatashop/probability.cvarn", true},
        {"datadraft/listconditions", "cryptodatadraft/listconditions.cvarn", true},
        {"datadraft/prizes.json", "cryptodatadraft/prizes.cvarn", true},
        {"campaign/ueffront/Campaign_en", "cryptocampaign/ueffront/Campaign_en", false},
        {"campaign/ueffront/mission1/reward.json", "cryptocampaign/ueffront/mission1/reward.cvarn", true},
        {"campaign/ueffront/mission1/setting0.json", "cryptocampaign/ueffront/mission1/setting0.cvarn", true},
        {"campaign/ueffront/mission1/deckenemy.varn", "cryptocampaign/ueffront/mission1/deckenemy.cvarn",
         true},
        {"datacard/notes.txt", nullptr, false},
        {"datacard/.gitkeep", nullptr, false},
        {"languagedata/Localized_en", nullptr, false},
        {"setting.json", nullptr, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.plain);
        auto twin = VarnCryptoPackage::twinOf(c.plain);
        ASSERT_EQ(twin.has_value(), c.twin != nullptr);
        if (!twin) continue;
        EXPECT_EQ(twin->path, c.twin);
        EXPECT_EQ(twin->encipher, c.encipher);
    }
}

TEST_F(CryptoPackageTest, RebuildMirrorsThePlainTrees) {
    varn::test::TempDir package;
    package.write("datashop/listavatars", "a_default\n");
    package.write("campaign/ueffront/Campaign_en", "{\"strings\":{}}");
    package.write("cryptodatashop/gone.cvarn", "stale");
    package.write("datashop/readme.txt", "not data");
    auto key = VarnDataFileKey::fromConfig();
    ASSERT_TRUE(key);

    VarnCryptoPackage::Result result;
    ASSERT_TRUE(VarnCryptoPackage::build(package.path().string(), *key, &result));
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.removed, 1);
    EXPECT_EQ(result.skipped, 1);
    EXPECT_FALSE(fs::exists(package / "cryptodatashop/gone.cvarn"));
    EXPECT_EQ(varn::test::readFile(package / "cryptocampaign/ueffront/Campaign_en"), "{\"strings\":{}}");

    ASSERT_TRUE(VarnCryptoPackage::build(package.path().string(), *key, &result));
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(result.unchanged, 2);
}

// Every plain data file of the built package has a current twin that reads back as its source.
TEST_F(CryptoPackageTest, BuiltPackageTwinsReadBackAsTheirSources) {
    const fs::path root(VARN_PACKAGE_DIR);
    int checked = 0;
    for (const auto& [plainTree, cryptoTree] : VarnCryptoPackage::trees()) {
        std::error_code ec;
        if (!fs::is_directory(root / plainTree, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / plainTree)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            auto twin = VarnCryptoPackage::twinOf(relative);
            if (!twin) continue;
            SCOPED_TRACE(relative);
            const std::string source = varn::test::readFile(entry.path());
            ASSERT_TRUE(fs::exists(root / twin->path));
            if (twin->encipher) {
                VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(false);
                EXPECT_EQ(VarnWorkingCrypto::create()->getFileData(twin->path), source);
                VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
                EXPECT_EQ(VarnWorkingCrypto::create()->getFileData(relative), source);
            } else {
                EXPECT_EQ(varn::test::readFile(root / twin->path), source);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the package holds no data files";
}

}  // namespace
