// Card catalogue load through the enciphered files, beside RapidJSON parsing the same deciphered
// bytes alone, for the packaged sample set (Arg 0) and a generated set of 2,000 cards (Arg 1). The
// "per_card" counter is the time per card; the load should stay within 3x of the bare parse.
// FillRecordsFromBytes runs the record loader on the same bytes in memory, which separates the cost
// of the file reads (one open, stat, read and close per card) from that of filling the records.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/VarnAllCardData.h"
#include "data/VarnCryptoPackage.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnDataFileKey.h"
#include "data/VarnLineList.h"
#include "data/VarnLocalized.h"
#include "data/VarnWorkingCrypto.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// A key of the benchmark's own: it enciphers its own package, so it need not be the configured one.
constexpr const char* kBenchKey = "28461937057381920465";
constexpr int kGeneratedCards = 2000;

// A package with the sample card files (or 2,000 cards made from them) and the interface texts, in
// both forms, in a directory of its own.
class CatalogueFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        engine::LogSink::setStderrEnabled(false);
        engine::Config::shared().setString(VarnDataFileKey::kConfigKey, kBenchKey);
        m_dir = fs::temp_directory_path() / ("varn-bench-cards-" + std::to_string(state.range(0)));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "datacard");
        const fs::path package(VARN_PACKAGE_DIR);
        fs::copy(package / "languagedata", m_dir / "languagedata", fs::copy_options::recursive);

        auto* files = engine::FileUtils::getInstance();
        files->setResourcesRoot(VARN_PACKAGE_DIR);
        const std::vector<std::string> sample =
            VarnLineList::split(files->getStringFromFile("datacard/listcard"));
        std::string list;
        const int count = state.range(0) == 0 ? static_cast<int>(sample.size()) : kGeneratedCards;
        for (int i = 0; i < count && !sample.empty(); ++i) {
            const std::string& source = sample[static_cast<size_t>(i) % sample.size()];
            const std::string id = state.range(0) == 0 ? source : "gen_" + std::to_string(i) + "_" + source;
            const std::string bytes = files->getStringFromFile("datacard/" + source + ".json");
            files->writeStringToFile(bytes, (m_dir / "datacard" / (id + ".json")).string());
            m_bytes.push_back(bytes);
            list += id + "\n";
        }
        files->writeStringToFile(list, (m_dir / "datacard/listcard").string());
        VarnCryptoPackage::build(m_dir.string(), *VarnDataFileKey::fromText(kBenchKey));
        files->setResourcesRoot(m_dir.string());
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(false);
    }

    void TearDown(const benchmark::State&) override {
        VarnAllCardData::purge();
        VarnLocalized::purge();
        VarnCryptoPath::purge();
        engine::AutoreleasePool::drain();
        engine::FileUtils::destroyInstance();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        m_bytes.clear();
        engine::LogSink::setStderrEnabled(true);
    }

protected:
    void perCard(benchmark::State& state) const {
        state.counters["cards"] = static_cast<double>(m_bytes.size());
        state.counters["per_card"] =
            benchmark::Counter(static_cast<double>(m_bytes.size()),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }

    fs::path m_dir;
    std::vector<std::string> m_bytes;  // the card files as the loader sees them once deciphered
};

BENCHMARK_DEFINE_F(CatalogueFixture, LoadEnciphered)(benchmark::State& state) {
    for (auto _ : state) {
        VarnAllCardData::purge();
        VarnAllCardData::sharedAllCardData()->loadAllData();
        engine::AutoreleasePool::drain();
    }
    std::string report;
    VarnAllCardData::sharedAllCardData()->getErrorCard(report);
    if (!report.empty()) state.SkipWithError("the catalogue reported bad card files");
    perCard(state);
}

BENCHMARK_DEFINE_F(CatalogueFixture, RapidJsonParseAlone)(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& bytes : m_bytes) {
            rapidjson::Document document;
            engine::parseJson(bytes, document);
            benchmark::DoNotOptimize(document.IsArray());
        }
    }
    perCard(state);
}

// The record loader alone on bytes already in memory: what the load adds to the parse, without the
// file reads.
BENCHMARK_DEFINE_F(CatalogueFixture, FillRecordsFromBytes)(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& bytes : m_bytes) {
            VarnCardData card;
            card._loadCardDataFromJson(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(card.getAttack());
        }
    }
    perCard(state);
}

BENCHMARK_REGISTER_F(CatalogueFixture, LoadEnciphered)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(CatalogueFixture, FillRecordsFromBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(CatalogueFixture, RapidJsonParseAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
