/*
 * Checks two text tables, one for the interface and one for campaigns, against small made-up
 * packages and the packaged files. Both are shared state that is filled once and keeps its texts
 * until purged, so a test sets language, resources root and crypto flag first and looks up texts
 * afterwards. The interface table fills itself on the first lookup, while the campaign table needs
 * an explicit load. The fixture purges both after a test.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "DataTestEnvironment.h"
#include "data/VarnCamLocalized.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/platform/JsonText.h"
#include "tests/support/TempDir.h"

namespace {

using varn::test::DataTest;

// Returns the member names in file order with repeats kept, which the sorting and uniqueness
// checks depend on. A file that cannot be parsed gives an empty list, not a failure, so callers
// must check for emptiness.
std::vector<std::string> keysOf(const std::string& path) {
    rapidjson::Document doc;
    const std::string text = varn::test::readFile(path);
    std::vector<std::string> keys;
    if (!engine::parseJson(text, doc) || !doc.IsObject() || !doc.HasMember("strings")) return keys;
    for (const auto& member : doc["strings"].GetObject()) keys.emplace_back(member.name.GetString());
    return keys;
}

using LocalizedTest = DataTest;

TEST_F(LocalizedTest, DeviceLanguageChoosesTheFile) {
    struct Case {
        const char* name;
        int language;
        const char* concede;
    };
    const Case kCases[] = {
        {"Russian", 7, "Сдаться"},
        {"English", 0, "Concede"},
        {"German falls back to English", 4, "Concede"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Without the purge the Russian table from the first turn would also answer the English
        // case.
        VarnLocalized::purge();
        engine::Device::setLanguage(c.language);
        EXPECT_EQ(VarnLocalized::getString("MGWB_concede"), c.concede);
    }
}

TEST_F(LocalizedTest, TableIsFilledOnceUntilPurged) {
    EXPECT_EQ(VarnLocalized::getString("MGWB_resume"), "Resume");
    engine::Device::setLanguage(7);
    EXPECT_EQ(VarnLocalized::getString("MGWB_resume"), "Resume");
    // Counted before the purge, because the destructor's message contains the constructor's text
    // as well.
    EXPECT_EQ(engine::LogCapture::count("VarnLocalized()"), 1u);
    VarnLocalized::purge();
    EXPECT_TRUE(engine::LogCapture::contains("~VarnLocalized()"));
    EXPECT_EQ(VarnLocalized::getString("MGWB_resume"), "Продолжить");
}

TEST_F(LocalizedTest, LookupRules) {
    varn::test::TempDir package;
    package.write("languagedata/Localized_en",
                  "{\"other\": 1, \"strings\": {\"Key\": \"upper\", \"key\": \"lower\", \"empty\": \"\", "
                  "\"twice\": \"first\", \"twice\": \"second\", \"number\": 5, \"bad\": \"\xff\xfe ok\"}}");
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());
    EXPECT_EQ(VarnLocalized::getString("Key"), "upper");
    EXPECT_EQ(VarnLocalized::getString("key"), "lower");
    EXPECT_EQ(VarnLocalized::getString("empty"), "");
    // Of two equal keys the first wins.
    EXPECT_EQ(VarnLocalized::getString("twice"), "first");
    // Bytes that are not valid UTF-8 come back unchanged.
    EXPECT_EQ(VarnLocalized::getString("bad"), "\xff\xfe ok");
    // Has to precede the failing lookups, since the log keeps their messages.
    EXPECT_FALSE(engine::LogCapture::contains("String not found"));
    // A value that is not a string counts as missing.
    EXPECT_EQ(VarnLocalized::getString("number"), "notFound");
    EXPECT_EQ(VarnLocalized::getString("KEY"), "notFound");
    EXPECT_TRUE(engine::LogCapture::contains("String not found for key: KEY"));
}

TEST_F(LocalizedTest, BadFilesGiveAnEmptyTable) {
    const std::string kFiles[] = {
        "not json at all",
        "{\"strings\": {\"MGWB_concede\": \"Concede\"",
        "{\"texts\": {\"MGWB_concede\": \"Concede\"}}",
        "{\"strings\": [\"MGWB_concede\"]}",
        "[\"strings\"]",
        "",
        // Nesting that once overflowed the stack while the table was filled.
        std::string(1'000'000, '['),
        "{\"strings\": {\"MGWB_concede\": \"Concede\", \"deep\": " + std::string(1'000'000, '[') + "}}",
    };
    // The cut-off file and the last one hold a complete MGWB_concede entry before the fault, so
    // notFound also shows that a failed parse leaves no partial table.
    for (const std::string& file : kFiles) {
        // Keeps the million-bracket inputs from flooding a failure message.
        SCOPED_TRACE(file.substr(0, 60));
        VarnLocalized::purge();
        varn::test::TempDir package;
        package.write("languagedata/Localized_en", file);
        engine::FileUtils::getInstance()->setResourcesRoot(package.str());
        EXPECT_EQ(VarnLocalized::getString("MGWB_concede"), "notFound");
    }
    // The last turn left an empty table behind, which would answer before the missing file was
    // looked for.
    VarnLocalized::purge();
    varn::test::TempDir empty;
    engine::FileUtils::getInstance()->setResourcesRoot(empty.str());
    EXPECT_EQ(VarnLocalized::getString("MGWB_concede"), "notFound");
}

TEST_F(LocalizedTest, CampaignTable) {
    varn::test::TempDir package;
    package.write("cryptocampaign/first/Campaign_en", "{\"strings\": {\"MC_allmission\": \"Mission %d\"}}");
    package.write("cryptocampaign/second/Campaign_en", "{\"strings\": {\"MC_allmission\": \"Other\"}}");
    package.write("campaign/first/Campaign_ru", "{\"strings\": {\"MC_allmission\": \"Миссия %d\"}}");
    engine::FileUtils::getInstance()->setResourcesRoot(package.str());

    // Before a load the answer is notFilePath, without a log line; after one, an unknown key gives
    // notFound.
    EXPECT_EQ(VarnCamLocalized::getString("MC_allmission"), "notFilePath");
    EXPECT_FALSE(engine::LogCapture::contains("String not found"));
    VarnCamLocalized::loadFile("first");
    // Has no effect while a table is loaded, so the text stays "Mission %d" and does not become
    // "Other".
    VarnCamLocalized::loadFile("second");
    EXPECT_EQ(VarnCamLocalized::getString("MC_allmission"), "Mission %d");
    EXPECT_EQ(VarnCamLocalized::getString("MC1_0_win"), "notFound");
    EXPECT_TRUE(engine::LogCapture::contains("String not found for key: MC1_0_win"));

    VarnCamLocalized::purge();
    // The flag moves reading from cryptocampaign to campaign, the only tree here with a Russian
    // file.
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
    engine::Device::setLanguage(7);
    VarnCamLocalized::loadFile("first");
    EXPECT_EQ(VarnCamLocalized::getString("MC_allmission"), "Миссия %d");

    // The path first/../first would resolve to the existing Russian file, so notFound shows that
    // the name itself is refused. A refused load still counts as a load, or the answer would be
    // notFilePath.
    for (const char* folder : {"..", "../campaign", "", "first/../first"}) {
        SCOPED_TRACE(folder);
        VarnCamLocalized::purge();
        VarnCamLocalized::loadFile(folder);
        EXPECT_EQ(VarnCamLocalized::getString("MC_allmission"), "notFound");
    }
}

// The packaged text files must stay in step: the same keys in both languages, sorted, each once.
TEST_F(LocalizedTest, PackagedFilesHoldTheSameSortedKeys) {
    const std::string root = VARN_PACKAGE_DIR "/";
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"languagedata/Localized_en", "languagedata/Localized_ru"}};
    for (const char* campaign :
         {"campaign_uef", "campaign_bae", "campaign_kht", "campaign_neu", "campaign_isd", "campaign_dna"}) {
        pairs.emplace_back(std::string("campaign/") + campaign + "/Campaign_en",
                           std::string("campaign/") + campaign + "/Campaign_ru");
    }
    for (const auto& [en, ru] : pairs) {
        SCOPED_TRACE(en);
        const auto enKeys = keysOf(root + en);
        // Two unreadable files would both give empty lists and compare as equal.
        ASSERT_FALSE(enKeys.empty());
        EXPECT_EQ(keysOf(root + ru), enKeys);
        EXPECT_TRUE(std::is_sorted(enKeys.begin(), enKeys.end()));
        // Sorting puts equal keys side by side, so comparing neighbours finds every repeat. The
        // Russian list equals this one and needs no check of its own.
        EXPECT_EQ(std::adjacent_find(enKeys.begin(), enKeys.end()), enKeys.end());
    }
}

TEST_F(LocalizedTest, PackagedCampaignTextsReadThroughEitherTree) {
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain" : "enciphered");
        VarnCamLocalized::purge();
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(plain);
        VarnCamLocalized::loadFile("campaign_uef");
        EXPECT_EQ(VarnCamLocalized::getString("MC_allmission"), "Mission %d");
    }
}

// Runs without the fixture, as the name depends on the number alone. Code 4 is named GE although
// its texts come from the English file.
TEST(LanguageNameTest, Codes) {
    EXPECT_STREQ(VarnLocalized::getLanguegeString(7), "RU");
    EXPECT_STREQ(VarnLocalized::getLanguegeString(4), "GE");
    EXPECT_STREQ(VarnCamLocalized::getLanguegeString(6), "EN");
    EXPECT_STREQ(VarnCamLocalized::getLanguegeString(99), "EN");
}

}  // namespace
